// A header beside its includer, included by its bare name: allowed.
#pragma once
