// The services, one file each. Each function makes its tables, loads its samples and adds its routes.
#pragma once

#include "backend/core/router.h"

namespace veyra::backend {

void AddAuthRoutes(Router& router, Backend& backend);
void AddStorageRoutes(Router& router, Backend& backend);
void AddReferralRoutes(Router& router, Backend& backend);
void AddCompletionRoutes(Router& router, Backend& backend);
void AddCreditRoutes(Router& router, Backend& backend);
void AddTailorRoutes(Router& router, Backend& backend);
void AddBotRoutes(Router& router, Backend& backend);
/// After the storage routes: a friend's profile comes from the cloud save.
void AddFriendRoutes(Router& router, Backend& backend);
void AddContentRoutes(Router& router, Backend& backend);
void AddPlayRoutes(Router& router, Backend& backend);
void AddPageRoutes(Router& router, Backend& backend);

}  // namespace veyra::backend
