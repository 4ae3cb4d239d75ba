#!/usr/bin/env bash
# Broken content stops the run with exit code 1 and one line naming the file, object and field,
# never a crash or a hang: one row per kind of damage, in a small project and in the shipped one.
set -uo pipefail
game="$1"; dir="$2"; shipped="$3"
failures=0

# A one-scene project whose start-up scene is the given text.
small() {
  rm -rf "$dir/content"; mkdir -p "$dir/content/scenes"
  echo '{"scenes": ["scenes/startup.json"]}' > "$dir/content/project.json"
  printf '%s' "$1" > "$dir/content/scenes/startup.json"
}
# The shipped content with one file replaced by the output of a python expression run on its JSON.
shipped_with() {
  rm -rf "$dir/content"; cp -r "$shipped" "$dir/content"
  python3 - "$dir/content/$1" "$2" <<'PY'
import json, sys
path, change = sys.argv[1], sys.argv[2]
doc = json.load(open(path))
def set_first(node, key, value):
    """Sets the first field named key, depth first; true once done."""
    if isinstance(node, dict):
        if key in node:
            node[key] = value
            return True
        node = list(node.values())
    return isinstance(node, list) and any(set_first(v, key, value) for v in node)
exec(change)
json.dump(doc, open(path, "w"))
PY
}
deep() { python3 -c "import sys; n=int(sys.argv[1]); print('['*n + ']'*n, end='')" "$1"; }

# check NAME EXPECTED-LINE [GAME FLAGS...]: exit 1 and exactly one line holding EXPECTED-LINE.
check() {
  local name="$1" want="$2"; shift 2
  rm -rf "$dir/data"
  local code
  out=$(timeout 120 "$game" --headless --content-dir "$dir/content" --data-dir "$dir/data" "$@" 2>&1); code=$?
  if [ "$code" -ne 1 ] || [ "$(grep -cF -- "$want" <<<"$out")" -ne 1 ] || [ ${#out} -gt 4000 ]; then
    echo "FAIL $name: exit $code, wanted one line with: $want"; echo "$out" | tail -5 | cut -c1-300
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

small '{"objects": [{"name": "Camera", "position": [0, 1]}]}'
check "a vector of the wrong size" "scenes/startup.json: object 'Camera', field 'position': expected a list of 3 numbers" --frames 5
small '{"objects": [{"name": 5}]}'
check "a name that is not a string" "scenes/startup.json: field 'name': expected a string, not 5" --frames 5
small "{\"objects\": [{\"name\": \"Deep\", \"layer\": $(deep 100000)}]}"
check "a list nested 100,000 deep" "scenes/startup.json: object 'Deep': field 'layer': unknown layer a list of 1 entries" --frames 5
small "{\"objects\": [{\"name\": \"Deep\", \"position\": $(deep 100000)}]}"
check "a vector nested 100,000 deep" "object 'Deep', field 'position': expected a list of 3 numbers" --frames 5
small '{"objects": [{"name": "Far", "position": [0, 1, 1e39]}]}'
check "a number past the float range" "object 'Far', field 'position': 1e+39 is too large for a number field" --frames 5
small '{"objects": [{"name": "A", "id": 18446744073709551615}]}'
check "an id past the whole-number range" "object 'A': field 'id': expected a whole number" --frames 5
small '{"objects": [{"name": "A"'
check "not JSON at all" "scenes/startup.json: not valid JSON" --frames 5

# A scene loaded after start-up: the run ends with the scene's line, with neither --frames nor
# --max-seconds to stop it otherwise.
shipped_with scenes/menu.json 'doc["objects"][0]["name"] = 5'
check "a broken menu scene" "scenes/menu.json: field 'name': expected a string, not 5"
shipped_with scenes/nuke_area.json 'doc["objects"].append({"name": "Broken", "active": "yes"})'
check "a broken level scene" "scenes/nuke_area.json: object 'Broken': field 'active': expected true or false" \
  --autoplay --exit-on-result --mode Campaign --map NukeArea --level 1

# Numbers outside their declared ranges: each would hang a shot, strand a level or wrap a balance.
level=(--autoplay --exit-on-result --mode Campaign --map NukeArea --level 1)
shipped_with templates/weapons/vector_smg.json 'assert set_first(doc, "projectilecount", 1e9)'
check "a billion projectiles a shot" "templates/weapons/vector_smg.json" "${level[@]}"
grep -q "field 'projectilecount': 1000000000.0 is outside the range 1 to 32" <<<"$out" || { echo "FAIL projectilecount message: $out"; failures=$((failures + 1)); }
shipped_with templates/levels/NukeArea_campaign.json 'assert set_first(doc, "enemiesWave", -1)'
check "a negative enemy wave" "field 'levelData[0].enemiesWave': -1 is outside the range 1 to 1000" "${level[@]}"
shipped_with templates/levels/NukeArea_campaign.json 'assert set_first(doc, "levelReward", [2**40])'
check "a reward past the int limit" "field 'levelReward[0]': 1099511627776 is outside the range 0 to 1000000" "${level[@]}"

# Values inside their types that would still make a level unwinnable or a free win: the check at
# load names the level, wave or gun.
zombie=(--autoplay --exit-on-result --mode Zombie --level 1)
sniper=(--autoplay --exit-on-result --mode Sniper --level 1)
campaign=templates/levels/NukeArea_campaign.json
shipped_with $campaign 'assert set_first(doc, "enemiesWave", 0)'
check "a campaign level with every soldier idle" "field 'levelData[0].enemiesWave': 0 is outside the range 1 to 1000" "${level[@]}"
shipped_with $campaign 'assert set_first(doc, "enemiesType", [])'
check "a campaign level without soldiers" "field 'levelData[0]': the level 'Level 1' lists no soldiers in 'enemiesType'" "${level[@]}"
shipped_with $campaign 'assert set_first(doc, "enemyTemplates", [])'
check "a campaign without soldier templates" "field 'enemyTemplates': the levels need soldier templates" "${level[@]}"
shipped_with templates/levels/CityArea_sniper.json 'assert set_first(doc, "enemiesWave", 0)'
check "a sniper level with no target shown" "field 'levelManager[0].enemiesWave': 0 is outside the range 1 to 1000" "${sniper[@]}"
shipped_with templates/levels/CityArea_sniper.json 'assert set_first(doc, "enemiesWave", 99)'
check "a sniper level showing more targets than it has" "field 'levelManager[0]': field 'enemiesWave': 99 targets at the start" "${sniper[@]}"
shipped_with scenes/nuke_area.json 'assert set_first(doc, "maxAllowed", 0)'
check "a zombie spawn point that holds nobody" "field '_SpawnPoints[0].maxAllowed': 0 is outside the range 1 to 1000" "${zombie[@]}"
shipped_with scenes/nuke_area.json 'assert set_first(doc, "maxSpawnDistance", 0)'
check "zombie spawn points out of reach" "field 'maxSpawnDistance': 0 is outside the range 0.1 to 10000" "${zombie[@]}"
shipped_with scenes/nuke_area.json 'assert set_first(doc, "WaveStartDelay", 1e9)'
check "a zombie wave that waits for ever" "field 'WaveStartDelay': 1000000000.0 is outside the range 0 to 600" "${zombie[@]}"
shipped_with scenes/nuke_area.json 'assert set_first(doc, "NoOfZombies", 0)'
check "a zombie wave without zombies" "field '_Waves[0].NoOfZombies': 0 is outside the range 1 to 10000" "${zombie[@]}"
shipped_with scenes/nuke_area.json 'assert set_first(doc, "_Waves", [])'
check "a zombie level without waves" "field '_Waves': a zombie level needs at least one wave" "${zombie[@]}"
for gun in "damage 0" "range 0" "projectilecount 0" "fireAnimSpeed 0"; do
  set -- $gun
  shipped_with templates/weapons/vector_smg.json "assert set_first(doc, '$1', $2)"
  check "a gun with $1 $2" "templates/weapons/vector_smg.json" "${level[@]}"
  grep -q "field '$1': 0 is outside the range" <<<"$out" || { echo "FAIL $1 message: $out" | head -3; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ] || { echo "$failures broken-content case(s) failed"; exit 1; }
echo "broken content reported: ok"
