# One entry point for every task; the scripts in scripts/ do the work.
SHELL := /bin/bash
.DEFAULT_GOAL := help

.PHONY: help setup build build-ui build-backend build-host run test test-host test-ui test-backend test-e2e test-desktop bench cloud

help:
	@echo "make run    - installe ce qui manque, construit et lance l'édition autonome"
	@echo "make test   - installe ce qui manque, construit et lance toutes les suites de tests"
	@echo "make setup | build | test-host | test-ui | test-backend | test-e2e | test-desktop | bench | cloud"

setup:
	@scripts/setup.sh

build: setup
	@scripts/build-ui.sh
	@scripts/build-backend.sh
	@scripts/build-host.sh

build-ui: setup
	@scripts/build-ui.sh

build-backend: setup
	@scripts/build-backend.sh

build-host: setup
	@scripts/build-host.sh

run: build
	@scripts/run.sh

test: build
	@scripts/test-all.sh

test-host: build
	@scripts/test-host.sh

test-ui: setup
	@scripts/test-ui.sh

test-backend: setup
	@scripts/test-backend.sh

test-e2e: build
	@scripts/test-e2e.sh

test-desktop: build
	@scripts/test-desktop.sh

bench: build
	@scripts/bench.sh

cloud: setup
	@scripts/cloud-serve.sh
