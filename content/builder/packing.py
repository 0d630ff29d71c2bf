"""Lays the assets out as the files of the output folder: bundles, atlases and the lists that describe them."""

from . import bundles
from .bundles import PLATFORM_SUFFIX, archive
from .content import language_of
from .errors import ContentError
from .recipe import as_recipe
from .sources import LANGUAGES

# The game opens these by name at launch, so they always exist and are not listed.
LAUNCH_SET = ["bgm00", "bg00", "cg00"] + [f"bt_c{number:02}" for number in range(1, 20)]
MANIFEST_CATEGORIES = ("bg", "cg", "banner", "ui")
BUTTON_ATLASES = [f"{kind}_{number:02}b00_FR_SpriteAtlas"
                  for kind, count in (("aadsd", 6), ("aadsu", 7)) for number in range(1, count + 1)]
ATLASES = [name + suffix for name in ("initial", "interface") for suffix in ["", *(f"_{code}" for code in LANGUAGES)]]


def lay_out(content):
    """Gives a dict of output path to recipe."""
    _check_atlas_names(content)
    every_bundle = bundles.collect(content)
    shipped = [bundle for bundle in every_bundle if bundle.ships]
    streaming = {name + PLATFORM_SUFFIX: archive({}) for name in LAUNCH_SET}
    streaming |= _bundle_files(shipped) | _lists(shipped) | _atlas_bundles(content) | content.under("streaming")
    downloads = _bundle_files(bundle for bundle in every_bundle if not bundle.ships)
    downloads |= _lists(every_bundle) | content.under("downloads")
    folders = {
        "resources": content.under("resources") | _initial_atlases(content),
        "streaming": streaming,
        "server/assets": {_offered_path(name): recipe for name, recipe in downloads.items()},
        "server": content.under("server"),
    }
    return {f"{folder}/{name}": recipe for folder, files in folders.items() for name, recipe in files.items()}


def _bundle_files(some_bundles):
    return {bundle.file_name: archive(bundle.assets) for bundle in some_bundles}


def _lists(some_bundles):
    entries = [{"fileName": bundle.name, "category": bundle.category}
               for bundle in some_bundles if bundle.name not in LAUNCH_SET]
    lists = {"assetbundlelist": {"AssetBundleList.json": as_recipe({"list": entries})}}
    for category in MANIFEST_CATEGORIES:
        lists[f"{category}_assetbundlemanifestlist"] = {
            f"{bundle.name}.txt": _manifest(bundle) for bundle in some_bundles if bundle.category == category}
    return {name + PLATFORM_SUFFIX: archive(assets) for name, assets in lists.items()}


def _manifest(bundle):
    lines = [f"- Assets/{bundle.name}/{file.replace('@2x', '')}\n" for file in bundle.assets]
    return as_recipe("Assets:\n" + "".join(lines))


def _check_atlas_names(content):
    for path in content.under("atlas"):
        if path.split("/")[0] not in ATLASES + BUTTON_ATLASES:
            raise ContentError(f"atlas/{path} is in no atlas that the game loads")


def _atlas(folder, sprites):
    return {f"{folder}.atlas/{file}": recipe for file, recipe in sprites.items()}


def _sprites(content, atlas, language):
    return content.under(f"atlas/{atlas}") | content.under(f"atlas/{atlas}_{language}")


def _initial_atlases(content):
    files = {}
    for language in LANGUAGES:
        files |= _atlas(f"SpriteAtlas/UISpriteAtlas_InitialData_{language}", _sprites(content, "initial", language))
    return files


def _atlas_bundles(content):
    empty_folder = {"": as_recipe(b"")}
    buttons = {}
    for name in BUTTON_ATLASES:
        buttons |= _atlas(name, content.under(f"atlas/{name}") or empty_folder)
    files = {"adv_bt" + PLATFORM_SUFFIX: archive(buttons)}
    for language in LANGUAGES:
        sprites = _sprites(content, "interface", language) or empty_folder
        files[f"spriteatlas_{language}"] = archive(_atlas("UISpriteAtlas", sprites))
    return files


def _offered_path(name):
    """The server offers the files in a language's folder to that language only."""
    language = language_of(name.removesuffix(PLATFORM_SUFFIX))
    return f"{language}/{name}" if language else name
