#!/usr/bin/env bash
# The game-over run of game_over.sh in a real window under Xvfb.
exec bash "$(dirname "$0")/game_over.sh" "$1" "$2" window
