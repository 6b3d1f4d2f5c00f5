#include "envelope/envelope_table.h"

// First version: the slots are filled as the handler is built.
namespace host {

EnvelopeHandler* envelopeHandlerTable() {
  static EnvelopeHandler table{};
  return &table;
}

}  // namespace host
