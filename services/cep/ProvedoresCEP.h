#pragma once
// The providers' factories, one per file, listed in ZaduZEV.cpp's table.

#include <memory>

#include "services/cep/ZaduZEV.h"

namespace vero::services {

std::unique_ptr<TZaduZEVWSClass> CriarWSBuscarCEP(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSCEPLivre(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSRepublicaVirtual(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSKingHost(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSDevMedia(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSRNSolucoes(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSByJG(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSWSCEP(TZaduZEV& owner);

}  // namespace vero::services
