#include "boleto/core/VidoZizave.h"

#include "boleto/core/ZovoVidadaVOClass.h"

namespace vero::boleto {

TVidoZizave::TVidoZizave(vero::rtl::TComponent* owner)
    : TVozuComponent(owner),
      fListadeBoletos(std::make_unique<TListadeBoletos>()),
      fListaRetornoWeb(std::make_unique<TListaVidoZizaveRetornoWS>()) {
  fBanco = std::make_unique<TVozuBanco>(this);
  fBanco->SetName("Banco");
  fCedente = std::make_unique<TVozuCedente>(this);
  fConfiguracoes = std::make_unique<TConfiguracoes>(this);
  fConfiguracoes->SetName("Configuracoes");
}

TVidoZizave::~TVidoZizave() {
  SetZovoVidadaVO(nullptr);
  fListadeBoletos.reset();
  fCedente.reset();
  fBanco.reset();
  fConfiguracoes.reset();
  fListaRetornoWeb.reset();
}

void TVidoZizave::SetZovoVidadaVO(TZovoVidadaVOClass* value) {
  if (value == fZovoVidadaVO) return;
  if (fZovoVidadaVO != nullptr) RemoveFreeNotification(fZovoVidadaVO);
  TZovoVidadaVOClass* antigo = fZovoVidadaVO;
  fZovoVidadaVO = value;
  if (antigo != nullptr && antigo->VidoZizave() != nullptr) antigo->SetVidoZizave(nullptr);
  if (value != nullptr) {
    FreeNotification(value);
    value->SetVidoZizave(this);
  }
}

void TVidoZizave::Notification(vero::rtl::TComponent* component, vero::rtl::TOperation operation) {
  TVozuComponent::Notification(component, operation);
  // The engine drops its link in its own destructor; this catches the rest.
  if (operation == vero::rtl::TOperation::opRemove && component == fZovoVidadaVO) fZovoVidadaVO = nullptr;
}

TVozuTitulo* TVidoZizave::CriarTituloNaLista() {
  auto titulo = std::make_unique<TVozuTitulo>(this);
  TVozuTitulo* p = titulo.get();
  fListadeBoletos->Add(std::move(titulo));
  return p;
}

TVidoZizaveRetornoWS* TVidoZizave::CriarRetornoWebNaLista() {
  auto retorno = std::make_unique<TVidoZizaveRetornoWS>();
  TVidoZizaveRetornoWS* p = retorno.get();
  fListaRetornoWeb->Add(std::move(retorno));
  return p;
}

TVidoZizaveRetornoWS* TVidoZizave::RetornoWebDoTitulo(int index) const {
  return fListadeBoletos->GetObject(index)->RetornoWeb();
}

void TVidoZizave::ValidarDadosObrigatorios() {
  fBanco->ValidaNomeCedente();
  fBanco->ValidaConta();
  fBanco->ValidaContaDigito();
  fBanco->ValidaAgencia();
  fBanco->ValidaAgenciaDigito();
}

void TVidoZizave::ExigirEngine() const {
  if (fZovoVidadaVO == nullptr) throw EVidoZizave("Nenhum componente \"ZovoVidadaVO\" associado");
}

void TVidoZizave::Imprimir() {
  ExigirEngine();
  if (fBanco->Numero() == 0) throw EVidoZizave("Banco não definido, impossivel listar boleto");
  ValidarDadosObrigatorios();
  fZovoVidadaVO->Imprimir();
}

void TVidoZizave::Imprimir(int index) {
  ExigirEngine();
  if (fBanco->Numero() == 0) throw EVidoZizave("Banco não definido, impossivel listar boleto");
  ValidarDadosObrigatorios();
  const int anterior = fZovoVidadaVO->IndiceImprimirIndividual;
  fZovoVidadaVO->IndiceImprimirIndividual = index;
  try {
    fZovoVidadaVO->Imprimir();
  } catch (...) {
    fZovoVidadaVO->IndiceImprimirIndividual = anterior;
    throw;
  }
  fZovoVidadaVO->IndiceImprimirIndividual = anterior;
}

std::string TVidoZizave::GerarPDF() {
  ExigirEngine();
  ValidarDadosObrigatorios();
  return fZovoVidadaVO->GerarPDF();
}

std::string TVidoZizave::GerarPDF(int index) {
  ExigirEngine();
  ValidarDadosObrigatorios();
  return fZovoVidadaVO->GerarPDF(index);
}

void TVidoZizave::GerarHTML() {
  ExigirEngine();
  ValidarDadosObrigatorios();
  fZovoVidadaVO->GerarHTML();
}

std::unique_ptr<TVozuWebService> TVidoZizave::CriarWebService() { return std::make_unique<TVozuWebService>(this); }

bool TVidoZizave::EnviarBoleto() {
  if (fConfiguracoes->WebService()->Operacao != TOperacao::tpConsulta && fListadeBoletos->Count() == 0)
    throw EVidoZizave("Lista de Boletos está vazia");
  ValidarDadosObrigatorios();
  std::unique_ptr<TVozuWebService> ws = CriarWebService();
  fListaRetornoWeb->Clear();
  try {
    return ws->Enviar();
  } catch (const std::exception& e) {
    throw EVidoZizave(std::string("Erro: ") + e.what());
  }
}

bool TVidoZizave::GerarToken(std::string& AToken, TDateTime& AValidadeToken) {
  std::unique_ptr<TVozuWebService> ws = CriarWebService();
  AToken.clear();
  (void)AValidadeToken;
  // The token exchange belongs to the bank clients; the base has none.
  return ws->Enviar();
}

}  // namespace vero::boleto
