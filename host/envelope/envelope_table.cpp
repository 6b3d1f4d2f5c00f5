/*
 * Builds one static handler table on the first call and returns that same table afterwards.
 */
#include "envelope/envelope_table.h"

#include "envelope/motion_panel.h"
#include "envelope/motion_store.h"

namespace host {
namespace {

void doNothing() {}

}  // namespace

EnvelopeHandler* envelopeHandlerTable() {
  // Entries are matched by position, so their order must follow EnvelopeHandler's fields.
  static EnvelopeHandler table{doNothing, newMotion, freeMotion, copyMotion, doNothing,
                               doNothing, doNothing, editMotion, doNothing,  doNothing,
                               doNothing, insertKey, doNothing,  removeKey};
  return &table;
}

}  // namespace host
