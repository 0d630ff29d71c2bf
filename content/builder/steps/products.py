"""The shipped copy of the store's product list, which follows the server's catalogue."""

from ..bundles import PLATFORM_SUFFIX, archive
from ..recipe import as_recipe
from ..sources import ROOT, read_json


def build(content):
    store = read_json(ROOT / "catalogue/store.json")
    pictures = {present["id"]: present["picture"] for present in store["presents"]}
    products = [{"StoreProductId": item["id"], "ItemId": item["present"], "ImageFile": pictures[item["present"]],
                 "IsSale": item.get("sale", False), "isNonConsumable": item.get("nonConsumable", False),
                 "purchaseLimit": item.get("limit", 0), "order": order}
                for order, item in enumerate(store["storeItems"], 1)]
    content.put(f"streaming/iaplist{PLATFORM_SUFFIX}", archive({"IAPList.json": as_recipe({"list": products})}))
