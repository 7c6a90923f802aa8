#include "documents/gnre/webservices/GNREServicosComponente.h"

#include <memory>

#include "documents/gnre/GNREGuias.h"
#include "documents/gnre/VozuGNREException.h"

namespace vero::documents::gnre {

namespace {

// The component as the calls ask for it.
class TComponenteGNREWS : public IComponenteGNREWS {
 public:
  explicit TComponenteGNREWS(TVozuGNRE& AGNRE) : fGNRE(AGNRE) {}

  TVozuDFe& DFe() override { return fGNRE; }
  TConfiguracoesGNRE& ConfiguracoesGNRE() override { return fGNRE.Configuracoes(); }
  void SetStatus(TStatusGNRE AStatus) override { fGNRE.SetStatus(AStatus); }
  std::string ObterVersaoServicoGNRE(TLayOutGNRE ALayout) override { return fGNRE.ObterVersaoServicoGNRE(ALayout); }
  int QuantidadeGuias() override { return fGNRE.Guias().Count(); }
  std::string XMLAssinadoGuia(int AIndice) override { return fGNRE.Guias().Items(AIndice)->XMLAssinado(); }

 private:
  TVozuGNRE& fGNRE;
};

// The component's services: the adapter and the container over it, owned
// together by the component.
class TServicosGNREComponente : public IGNREServicos {
 public:
  explicit TServicosGNREComponente(TVozuGNRE& AGNRE) : fComponente(AGNRE), fContainer(fComponente) {}

  TWebServices& Container() { return fContainer; }

  bool Envia() override {
    fResultado = false;
    const bool ok = fContainer.Envia();
    // Without a receipt no result was queried: the last one is not this batch's.
    fResultado = !fContainer.Retorno->numeroRecibo.empty();
    return ok;
  }
  const TTResultLote_GNRE* ResultadoLote() const override {
    return fResultado ? fContainer.Retorno->Retorno.get() : nullptr;
  }
  bool ConsultarResultadoLote(const std::string& ANumeroRecibo) override {
    fContainer.Recibo->numeroRecibo = ANumeroRecibo;
    return fContainer.Recibo->Executar();
  }
  bool ConsultarConfigUF(const std::string& AUF, int32_t AReceita) override {
    fContainer.ConsultaUF->Uf = AUF;
    fContainer.ConsultaUF->receita = AReceita;
    return fContainer.ConsultaUF->Executar();
  }

 private:
  TComponenteGNREWS fComponente;
  TWebServices fContainer;
  bool fResultado = false;
};

}  // namespace

TWebServices& WebServicesDoComponente(TVozuGNRE& AGNRE) {
  TServicosGNREComponente* atual = nullptr;
  try {
    atual = dynamic_cast<TServicosGNREComponente*>(&AGNRE.WebServices());
  } catch (const EVozuGNREException&) {
    // none handed over yet
  }
  if (atual != nullptr) return atual->Container();
  auto novo = std::make_unique<TServicosGNREComponente>(AGNRE);
  TWebServices& ref = novo->Container();
  AGNRE.SetWebServices(std::move(novo));
  return ref;
}

}  // namespace vero::documents::gnre
