#pragma once
// The postal service's SIGEP provider (SOAP 1.1); it finds the city's IBGE
// code through a city table of its own.

#include <memory>

#include "services/cep/ZaduZEV.h"
#include "services/ibge/VozuIBGE.h"

namespace vero::services {

class TVozuWSCorreiosSIGEP : public TZaduZEVWSClass {
 public:
  explicit TVozuWSCorreiosSIGEP(TZaduZEV& owner);
  ~TVozuWSCorreiosSIGEP() override;
  std::string ClassName() const override { return "TVozuWSCorreiosSIGEP"; }

  void BuscarPorCEP(const std::string& cep) override;

  TVozuIBGE& IBGE() const { return *fIBGE; }

 private:
  void Ler();
  std::unique_ptr<TVozuIBGE> fIBGE;
};

}  // namespace vero::services
