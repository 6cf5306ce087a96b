#!/bin/bash
# Saves the whole screen of an X display ($1) as PNG ($2).
set -euo pipefail
import -display "$1" -window root "$2"
