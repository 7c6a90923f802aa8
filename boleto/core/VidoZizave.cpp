#include "boleto/core/VidoZizave.h"

#include "boleto/core/ZovoVidadaVOClass.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "services/mail/VozuMail.h"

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
  SetMAIL(nullptr);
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

void TVidoZizave::SetMAIL(vero::services::TVozuMail* value) {
  if (value == fMAIL) return;
  if (fMAIL != nullptr) RemoveFreeNotification(fMAIL);
  fMAIL = value;
  if (value != nullptr) FreeNotification(value);
}

void TVidoZizave::Notification(vero::rtl::TComponent* component, vero::rtl::TOperation operation) {
  TVozuComponent::Notification(component, operation);
  // Removal notices come after the removed object lost its class: compare
  // the pointers (the engine also drops its link in its own destructor).
  if (operation != vero::rtl::TOperation::opRemove) return;
  if (component == fZovoVidadaVO) fZovoVidadaVO = nullptr;
  if (component == fMAIL) fMAIL = nullptr;
}

void TVidoZizave::EnviarEmail(const std::string& Para, const std::string& Assunto,
                              const std::vector<std::string>* Mensagem, bool EnviaPDF,
                              const std::vector<std::string>* CC, const std::vector<std::string>* Anexos,
                              const std::vector<std::string>* ResponderA, const std::vector<std::string>* BCC) {
  using vero::services::adInline;
  if (fMAIL == nullptr) throw EVidoZizave("Componente VozuMail não associado");
  fMAIL->Clear();
  std::vector<std::string> enderecos;
  vero::foundation::SepararTextoEmLista(Para, enderecos, '"', Para.find(';') != std::string::npos ? ';' : ',');
  for (const std::string& endereco : enderecos) fMAIL->AddTo(endereco);
  fMAIL->Subject = Assunto;
  if (Mensagem != nullptr) {
    vero::rtl::TStringList texto;
    for (const std::string& linha : *Mensagem) texto.Add(linha);
    if (fMAIL->IsHTML) fMAIL->Body.SetText(texto.Text());
    fMAIL->AltBody.SetText(vero::foundation::StripHTML(texto.Text()));
  }
  fMAIL->Attachments.Clear();
  std::string arquivo;
  if (EnviaPDF) {
    GerarPDF();
    arquivo = fZovoVidadaVO->IndiceImprimirIndividual >= 0
                  ? fZovoVidadaVO->NomeArquivoPDFIndividual(fZovoVidadaVO->NomeArquivo(),
                                                            fZovoVidadaVO->IndiceImprimirIndividual)
                  : fZovoVidadaVO->NomeArquivo();
  } else {
    GerarHTML();
    arquivo = fZovoVidadaVO->NomeArquivo();
  }
  fMAIL->AddAttachment(arquivo, vero::rtl::ExtractFileName(arquivo), adInline);
  if (CC != nullptr)
    for (const std::string& e : *CC) fMAIL->AddCC(e);
  if (Anexos != nullptr)
    for (const std::string& a : *Anexos) fMAIL->AddAttachment(a, vero::rtl::ExtractFileName(a), adInline);
  if (BCC != nullptr)
    for (const std::string& e : *BCC) fMAIL->AddBCC(e);
  if (ResponderA != nullptr)
    for (const std::string& e : *ResponderA) fMAIL->AddReplyTo(e);
  fMAIL->Send();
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

std::unique_ptr<TVozuWebService> TVidoZizave::CriarWebService() {
  if (FabricaWebService) return FabricaWebService(this);
  return std::make_unique<TVozuWebService>(this);
}

bool TVidoZizave::EnviarBoleto() {
  if (fConfiguracoes->WebService()->Operacao != TOperacao::tpConsulta && fListadeBoletos->Count() == 0)
    throw EVidoZizave("Lista de Boletos está vazia");
  ValidarDadosObrigatorios();
  std::unique_ptr<TVozuWebService> ws = CriarWebService();
  fListaRetornoWeb->Clear();
  try {
    return ws->Enviar();
  } catch (const std::exception& e) {
    int32_t codigo = 0;
    std::string texto;
    if (ws->UltimoRetorno(codigo, texto) && (codigo != 0 || !vero::rtl::Trim(texto).empty()))
      throw EVidoZizave("Erro: " + std::to_string(codigo) + "\r\n" + texto + "\r\n");
    throw EVidoZizave(std::string("Erro: ") + e.what());
  }
}

bool TVidoZizave::GerarToken(std::string& AToken, TDateTime& AValidadeToken) {
  std::unique_ptr<TVozuWebService> ws = CriarWebService();
  AToken.clear();
  return ws->ObterTokenAutenticacao(AToken, AValidadeToken);
}

}  // namespace vero::boleto
