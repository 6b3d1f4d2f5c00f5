# The fuzz targets' seeds and options, for the scripts that run them (sourced).
#   fuzz_seeds TARGET CORPUS   copies the target's seeds into CORPUS
#   fuzz_options TARGET        prints the target's libFuzzer options
# Both fail on a target they do not know; `root` is the repository root.
fuzz_seeds() {
  case $1 in
    fuzz_scene_reader)
      for seed in "$root"/examples/*.lws "$root"/tests/e2e/cases/scene_read_*/*.lws; do
        if [ -f "$seed" ]; then cp "$seed" "$2/"; fi
      done
      ;;
    # Hand-made sessions and the inputs of every finding fixed so far.
    fuzz_session) cp "$root"/fuzz/seeds/session/*.bin "$2/" ;;
    *) echo "unknown fuzz target $1" >&2; return 64 ;;
  esac
}

fuzz_options() {
  case $1 in
    fuzz_scene_reader) echo "-max_len=65536 -dict=$root/fuzz/scene.dict" ;;
    fuzz_session) echo "-max_len=4096" ;;
    *) echo "unknown fuzz target $1" >&2; return 64 ;;
  esac
}
