// A platform header, included from above by a relative path: allowed.
#pragma once
