#pragma once

#include "app/pages/details_page.h"
#include "app/pages/overview_page.h"
