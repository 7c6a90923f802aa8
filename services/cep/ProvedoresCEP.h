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

namespace vero::services {

std::unique_ptr<TZaduZEVWSClass> CriarWSBases4you(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSCorreiosSIGEP(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSViaCEP(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSCEPAberto(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSOpenCEP(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSBrasilAPI(TZaduZEV& owner);
std::unique_ptr<TZaduZEVWSClass> CriarWSCepAwesomeAPI(TZaduZEV& owner);

}  // namespace vero::services
