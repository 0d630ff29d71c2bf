"""content/sound/: each tune at the destination that its path names, the effects, and everybody's voices."""

from ..recipe import cached
from ..sound import effects, murmur, music, tune
from ..sound.instruments import INSTRUMENTS
from ..sources import ROOT, files_under, read_json, read_text

FOLDER = ROOT / "sound"
# The ninth is the residents' birthday wish.
STORY_SYLLABLES = (1, 2, 3, 5, 7, 9, 12, 15, 14)
ADVERT_SYLLABLES = (7, 4)
SYSTEM_SYLLABLES = {"system_countdown_11": 4, "system_countdown_12": 2}


def build(content):
    for path in files_under(FOLDER, "*.tune"):
        destination = path.relative_to(FOLDER).with_suffix(".ogg").as_posix()
        content.put(destination, cached(music.render, tune.parse(read_text(path), path, INSTRUMENTS)))
    for name in effects.EFFECTS:
        content.put(f"resources/se/{name}.ogg", cached(effects.render, name))
    speakers = read_json(FOLDER / "voices.json")
    for prefix, speaker in speakers.items():
        for number, syllables in enumerate(STORY_SYLLABLES, 1):
            _put_voice(content, "resources/voice", f"{prefix}_{number:02}", speaker, syllables)
    _put_residents_voices(content, {prefix: speaker for prefix, speaker in speakers.items() if "resident" in speaker})


def _put_residents_voices(content, residents):
    content.put("resources/config/sysvoice_info.txt", "".join(f"{prefix}\n" for prefix in residents))
    for prefix, speaker in residents.items():
        for number, syllables in enumerate(ADVERT_SYLLABLES, 1):
            _put_voice(content, "bundles/voice01", f"ID{speaker['resident']}_com{number:03}", speaker, syllables)
        for name, syllables in SYSTEM_SYLLABLES.items():
            content.put(f"resources/{prefix}_{name}.ogg", cached(murmur.render, speaker, syllables, prefix + name))


def _put_voice(content, folder, name, speaker, syllables):
    content.put(f"{folder}/{name}.ogg", cached(murmur.render, speaker, syllables, name))
    content.put(f"resources/voicecsv/{name}.wav.vol", cached(murmur.lip_track, speaker, syllables, name))
