"""The steps, one module for each kind of content. Every module or package in this folder is a step.

A step's build(content) puts its assets. Its optional check(content) runs after all steps have built, and is the
place to verify that the assets which it names exist.
"""

import importlib
import pkgutil

from ..content import Content


def run_all():
    steps = [importlib.import_module(f"{__name__}.{module.name}") for module in pkgutil.iter_modules(__path__)]
    content = Content()
    for step in steps:
        step.build(content)
    for step in steps:
        if hasattr(step, "check"):
            step.check(content)
    return content
