/*
 * Joins the game's services and the framework's own into one ordered list and runs the request or
 * the destroy function of each.
 */
#include "Valtrane/Framework/Boot/Boot.h"

#include "Valtrane/Framework/Audio/AudioService.h"
#include "Valtrane/Framework/ObjectPool/ObjectPoolService.h"
#include "Valtrane/Framework/Tool/ResourcesService.h"
#include "Valtrane/Framework/UI/UIManager.h"

namespace {

std::vector<Boot::Service> AllServices() {
    // A copy, so repeated calls do not pile the framework's services up in GameServices.
    std::vector<Boot::Service> services = Boot::GameServices;
    services.push_back(Boot::ServiceOf<ResourcesService>());
    services.push_back(Boot::ServiceOf<AudioService>());
    services.push_back(Boot::ServiceOf<ObjectPoolService>());
    services.push_back(Boot::ServiceOf<Valtrane::UI::UIManager>());
    return services;
}

}  // namespace

void Boot::InitFramework(bool initialize) {
    for (const Service& service : AllServices()) (initialize ? service.request : service.destroy)();
}
