# Sourced by road.sh before its summary.
# 13. A look tile clicked right after a photo opens: a second start hands a 2400 x 1620 photo over
#     while another one is open, and the tile below the selected one ("Strict Lines", a black and
#     white look) is clicked as soon as the title names the new photo, while its first look runs and
#     its tiles are being made. Once the window holds still the view shows that look: the click was
#     taken. The tile is found by the green frame of the selected tile: the tiles have no keys.
selected_tile_frame() { # prints "x0 y0 x1 y1" of the selected tile's green frame on the screen
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
  import -window root "$work/tiles_shot.png"
  convert "$work/tiles_shot.png" -crop "600x$HEIGHT+$X+$Y" +repage txt:- |
    awk -F'[^0-9]+' -v ox="$X" -v oy="$Y" '
      NR > 1 && $3 >= 81 && $3 <= 93 && $4 >= 169 && $4 <= 181 && $5 >= 81 && $5 <= 93 {
        if (!n || $1 < x0) x0 = $1; if ($1 > x1) x1 = $1
        if (!n || $2 < y0) y0 = $2; if ($2 > y1) y1 = $2; n++ }
      END { if (n > 200) printf "%d %d %d %d\n", ox + x0, oy + y0, ox + x1, oy + y1 }'
}
view_saturation() { # the mean saturation of the middle of the main window's view
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
  import -window root "$work/view_shot.png"
  convert "$work/view_shot.png" -crop "300x200+$((X + WIDTH / 2 - 150))+$((Y + HEIGHT / 2 - 100))" +repage \
    -colorspace HSL -channel G -separate -format '%[fx:mean]' info:
}
tiles_step() {
  local first="$work/tiles_first.jpg" big="$work/tiles_big.jpg" frame x y saturation
  convert "$data/coffee.png" -quality 92 "$first"
  convert "$data/coffee.png" -resize '2400x1620!' -quality 92 "$big"
  start_program "$first" || return
  title_past_raw_development tiles_first.jpg 90 || { fail "tiles step: title without the first photo: $(title)"; return; }
  settle
  frame=($(selected_tile_frame))
  [ ${#frame[@]} -eq 4 ] || { fail "tiles step: no selected tile on the screen"; shot tiles_no_frame; return; }
  x=$(((frame[0] + frame[2]) / 2)) y=$((frame[3] + (frame[3] - frame[1]) / 2 + 35))
  "$program" "$big" >>"$work/program.log" 2>&1 || fail "tiles step: the hand-over of the photo failed"
  title_past_raw_development tiles_big.jpg 90 || { fail "tiles step: title without the handed-over photo: $(title)"; return; }
  xdotool mousemove "$x" "$y" click 1
  shot tiles_clicked_at_once
  settle
  shot tiles_look_applied
  saturation="$(view_saturation)"
  awk -v s="$saturation" 'BEGIN { exit !(s + 0 < 0.05) }' ||
    fail "tiles step: the tile clicked right after the photo opened was not applied (view saturation $saturation)"
  main_keys ctrl+q
  wait_for '[ -z "$(main_window)" ] || dialog_open' 20
  end_started
  wait_for '[ -z "$(main_window)" ]' 30 || fail "tiles step: the program did not end"
}
tiles_step
