# Sourced by road.sh before its summary.
# 14. The mood assistant's variants with the keys alone: the dock's button is reached through the
#     accessibility bus, the browser opens with its list of variants at the keyboard, two Right keys
#     reach the third variant, which the bus shows focused by its name, and Return chooses it: the
#     browser closes and the view shows the chosen mood, no longer the photo as it was.
variants_step() {
  local widgets before chosen
  widgets="$(dirname "${BASH_SOURCE[0]}")/widgets.py"
  start_accessibility_bus variants || return
  local browser_title='^(Varianten-Browser|Variant Browser|Navigateur de variantes)$'
  browser_window() { xdotool search --onlyvisible --name "$browser_title" 2>/dev/null | head -1; }
  start_program "$photo" || return
  continue_raw_development
  wait_for '[[ "$(title)" == *coffee.jpg* ]]' 60 || { fail "variants step: title without the photo: $(title)"; return; }
  settle
  shot variants_photo
  before="$shots/$(printf '%02d' "$step")_variants_photo.png"
  xdotool windowfocus --sync "$(main_window)" 2>/dev/null
  wait_for "/usr/bin/python3 '$widgets' focus 'push button' '^(Varianten der Bildstimmung|Mood variants|Variantes d.ambiance)$'" 30 ||
    { fail "variants step: no button for the mood variants"; return; }
  keys space
  wait_for '[ -n "$(browser_window)" ]' 120 || { fail "variants step: the variant browser did not open"; return; }
  settle
  xdotool windowfocus --sync "$(browser_window)" 2>/dev/null
  keys Right Right
  /usr/bin/python3 "$widgets" focused 'list item' '^(Variante 3 von|Variant 3 of|Variante 3 sur) ' "$browser_title" 2>/dev/null ||
    fail "variants step: the bus does not show the third variant at the keyboard"
  shot variants_third
  keys Return
  wait_for '[ -z "$(browser_window)" ]' 30 || fail "variants step: the browser stayed open after Return"
  settle
  shot variants_chosen
  chosen="$shots/$(printf '%02d' "$step")_variants_chosen.png"
  same_picture "$before" "$chosen" && fail "variants step: the chosen variant did not change the picture"
  main_keys ctrl+q
  wait_for '[ -z "$(main_window)" ] || dialog_open' 20
  end_started
  wait_for '[ -z "$(main_window)" ]' 30 || fail "variants step: the program did not end"
  stop_accessibility_bus
}
variants_step
