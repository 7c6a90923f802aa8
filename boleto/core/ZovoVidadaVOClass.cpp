#include "boleto/core/ZovoVidadaVOClass.h"

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "documents/report/RLControls.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;

std::string PastaDoPrograma() { return vero::rtl::ExcludeTrailingPathDelimiter(ApplicationPath()); }

TZovoVidadaVOClass::TZovoVidadaVOClass(vero::rtl::TComponent* owner) : TVozuComponent(owner) {}

TZovoVidadaVOClass::~TZovoVidadaVOClass() {
  if (fVidoZizave != nullptr) {
    TVidoZizave* boleto = fVidoZizave;
    fVidoZizave = nullptr;
    if (boleto->ZovoVidadaVO() == this) boleto->SetZovoVidadaVO(nullptr);
  }
}

void TZovoVidadaVOClass::SetVidoZizave(TVidoZizave* value) {
  if (value == fVidoZizave) return;
  if (fVidoZizave != nullptr) RemoveFreeNotification(fVidoZizave);
  TVidoZizave* antigo = fVidoZizave;
  fVidoZizave = value;
  if (antigo != nullptr && antigo->ZovoVidadaVO() != nullptr) antigo->SetZovoVidadaVO(nullptr);
  if (value != nullptr) {
    FreeNotification(value);
    value->SetZovoVidadaVO(this);
  }
}

void TZovoVidadaVOClass::Notification(vero::rtl::TComponent* component, vero::rtl::TOperation operation) {
  TVozuComponent::Notification(component, operation);
  if (operation == vero::rtl::TOperation::opRemove && component == fVidoZizave) fVidoZizave = nullptr;
}

std::string TZovoVidadaVOClass::DirLogo() {
  if (fDirLogo.empty()) fDirLogo = JuntarCaminho(PastaDoPrograma(), "Logos");
  return fDirLogo;
}

void TZovoVidadaVOClass::SetDirLogo(const std::string& value) {
  fDirLogo = vero::rtl::ExcludeTrailingPathDelimiter(vero::rtl::Trim(value));
}

std::string TZovoVidadaVOClass::NomeArquivo() {
  if (fNomeArquivoCalculado.empty()) {
    std::string pasta = vero::rtl::ExtractFilePath(fNomeArquivo);
    std::string arquivo = vero::rtl::ExtractFileName(fNomeArquivo);
    if (pasta.empty()) pasta = PastaDoPrograma();
    if (arquivo.empty()) arquivo = "boleto";
    fNomeArquivoCalculado = vero::rtl::Trim(JuntarCaminho(pasta, arquivo));
  }
  return fNomeArquivoCalculado;
}

void TZovoVidadaVOClass::SetNomeArquivo(const std::string& value) {
  fNomeArquivo = vero::rtl::Trim(value);
  fNomeArquivoCalculado.clear();
}

void TZovoVidadaVOClass::Imprimir() {
  if (fVidoZizave == nullptr) throw EVidoZizave("Componente não está associado a VidoZizave");
  if (fVidoZizave->ListadeBoletos()->Count() == 0) throw EVidoZizave("Lista de Boletos está vazia");
}

void TZovoVidadaVOClass::Imprimir(std::ostream* stream) {
  if (fVidoZizave == nullptr) throw EVidoZizave("Componente não está associado a VidoZizave");
  if (stream == nullptr) throw EVidoZizave("Stream não pode ser nulo");
  if (fVidoZizave->ListadeBoletos()->Count() == 0) throw EVidoZizave("Lista de Boletos está vazia");
}

std::string TZovoVidadaVOClass::GerarPDF() {
  if (NomeArquivo().empty()) throw EVidoZizave("NomeArquivo não especificado");
  if (fVidoZizave == nullptr) throw EVidoZizave("Componente não está associado a VidoZizave");
  const TZovoVidadaVOFiltro filtro = Filtro;
  const bool preview = MostrarPreview, setup = MostrarSetup;
  const std::string impressora = PrinterName;
  const std::string nomeAnterior = NomeArquivo();
  Filtro = TZovoVidadaVOFiltro::fiPDF;
  MostrarPreview = false;
  MostrarSetup = false;
  PrinterName.clear();
  const bool individual = IndiceImprimirIndividual >= 0 && CalcularNomeArquivoPDFIndividual;
  auto restaurar = [&] {
    Filtro = filtro;
    MostrarPreview = preview;
    MostrarSetup = setup;
    PrinterName = impressora;
  };
  std::string resultado;
  try {
    if (fVidoZizave->ListadeBoletos()->Count() == 0) throw EVidoZizave("Lista de Boletos está vazia");
    SetNomeArquivo(individual ? NomeArquivoPDFIndividual(nomeAnterior, IndiceImprimirIndividual)
                              : vero::rtl::ChangeFileExt(NomeArquivo(), ".pdf"));
    Imprimir();
  } catch (...) {
    restaurar();
    if (individual) SetNomeArquivo(nomeAnterior);
    throw;
  }
  restaurar();
  resultado = NomeArquivo();
  if (individual) SetNomeArquivo(nomeAnterior);
  return resultado;
}

std::string TZovoVidadaVOClass::GerarPDF(int index) {
  const int anterior = IndiceImprimirIndividual;
  IndiceImprimirIndividual = index;
  try {
    std::string nome = GerarPDF();
    IndiceImprimirIndividual = anterior;
    return nome;
  } catch (...) {
    IndiceImprimirIndividual = anterior;
    throw;
  }
}

void TZovoVidadaVOClass::GerarPDF(std::ostream* stream) {
  if (fVidoZizave == nullptr) throw EVidoZizave("Componente não está associado a VidoZizave");
  const TZovoVidadaVOFiltro filtro = Filtro;
  const bool preview = MostrarPreview, setup = MostrarSetup;
  Filtro = TZovoVidadaVOFiltro::fiPDF;
  MostrarPreview = false;
  MostrarSetup = false;
  try {
    Imprimir(stream);
  } catch (...) {
    Filtro = filtro;
    MostrarPreview = preview;
    MostrarSetup = setup;
    throw;
  }
  Filtro = filtro;
  MostrarPreview = preview;
  MostrarSetup = setup;
}

void TZovoVidadaVOClass::GerarPDF(int index, std::ostream* stream) {
  const int anterior = IndiceImprimirIndividual;
  IndiceImprimirIndividual = index;
  try {
    GerarPDF(stream);
  } catch (...) {
    IndiceImprimirIndividual = anterior;
    throw;
  }
  IndiceImprimirIndividual = anterior;
}

void TZovoVidadaVOClass::GerarArquivo(TZovoVidadaVOFiltro filtroArquivo, const char* extensao) {
  if (NomeArquivo().empty()) throw EVidoZizave("NomeArquivo não especificado");
  SetNomeArquivo(vero::rtl::ChangeFileExt(NomeArquivo(), extensao));
  const TZovoVidadaVOFiltro filtro = Filtro;
  const bool preview = MostrarPreview, setup = MostrarSetup;
  const std::string impressora = PrinterName;
  Filtro = filtroArquivo;
  MostrarPreview = false;
  MostrarSetup = false;
  PrinterName.clear();
  auto restaurar = [&] {
    Filtro = filtro;
    MostrarPreview = preview;
    MostrarSetup = setup;
    PrinterName = impressora;
  };
  try {
    Imprimir();
  } catch (...) {
    restaurar();
    throw;
  }
  restaurar();
}

void TZovoVidadaVOClass::GerarHTML() { GerarArquivo(TZovoVidadaVOFiltro::fiHTML, ".html"); }
void TZovoVidadaVOClass::GerarJPG() { GerarArquivo(TZovoVidadaVOFiltro::fiJPG, ".jpg"); }

std::string TZovoVidadaVOClass::NomeArquivoPDFIndividual(const std::string& nomeBase, int index) {
  const std::string digitos = OnlyNumber(fVidoZizave->ListadeBoletos()->GetObject(index)->NumeroDocumento);
  if (nomeBase.empty()) return JuntarCaminho(PastaDoPrograma(), digitos + ".pdf");
  return vero::rtl::ChangeFileExt(nomeBase, "") + "_" + digitos + ".pdf";
}

std::string TZovoVidadaVOClass::ArquivoLogo() {
  return ArquivoLogoDoBanco(fVidoZizave != nullptr ? fVidoZizave->Banco()->Numero() : 0);
}

void TZovoVidadaVOClass::CarregaLogo(TRLImage& PictureLogo, int NumeroBanco) {
  if (OnObterLogo) {
    OnObterLogo(PictureLogo, NumeroBanco);
    return;
  }
  const std::string arquivo = ArquivoLogoDoBanco(NumeroBanco);
  if (vero::rtl::FileExists(arquivo)) PictureLogo.LoadFromFile(arquivo);
}

std::string TZovoVidadaVOClass::ArquivoLogoDoBanco(int numero) {
  const std::string bmp = JuntarCaminho(DirLogo(), Poem_Zeros(numero, 3) + ".bmp");
  const std::string png = vero::rtl::ChangeFileExt(bmp, ".png");
  return vero::rtl::FileExists(png) ? png : bmp;
}

std::string TZovoVidadaVOClass::TituloImpressao() {
  const TVozuCedente* c = fVidoZizave->Cedente();
  return "Boleto - " + fVidoZizave->Banco()->Nome() + " Ag:" + c->Agencia() + "-" + c->AgenciaDigito +
         " Conta:" + c->Conta() + "-" + c->ContaDigito;
}

std::string TZovoVidadaVOClass::AceiteImpressao(TVozuTitulo* titulo) {
  return fVidoZizave->Banco()->BancoClass()->CodigoAceiteImpressao(titulo);
}

}  // namespace vero::boleto
