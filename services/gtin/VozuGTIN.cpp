#include "services/gtin/VozuGTIN.h"

namespace vero::services {

TVozuGTIN::TVozuGTIN(vero::rtl::TComponent* owner) : TVozuDFe(owner) {
  fWebServices = std::make_unique<TWebServicesGTIN>(this);
}

TVozuGTIN::~TVozuGTIN() { fWebServices.reset(); }

std::unique_ptr<vero::documents::TConfiguracoes> TVozuGTIN::CreateConfiguracoes() {
  return std::make_unique<TConfiguracoesGTIN>(this);
}

void TVozuGTIN::SetStatus(TStatusGTIN valor) {
  if (valor == fStatus) return;
  fStatus = valor;
  if (OnStatusChange) OnStatusChange(this);
}

bool TVozuGTIN::Consultar(const std::string& gtin) {
  TGTINConsulta& c = fWebServices->Consulta();
  c.SetGTIN(gtin);
  c.Executar();
  return true;
}

void TVozuGTIN::LerServicoDeParams(TLayOutGTIN layout, double& versao, std::string& url) {
  versao = VersaoGTINToDbl(Configuracoes().Geral().VersaoDF());
  url.clear();
  const auto& ws = Configuracoes().WebServices();
  ObterParamsServico(ObterNomeModeloDFe(), ws.UF(),
                     ws.Ambiente() == vero::documents::TVozuTipoAmbiente::taHomologacao, LayOutGTINToServico(layout),
                     versao, url);
}

std::string TVozuGTIN::ObterNomeSchema(const std::string& nomeServico) {
  return SchemaGTINToStr(LayOutGTINToSchema(ServicoToLayOutGTIN(nomeServico)));
}

}  // namespace vero::services
