#include "monitor/nfe/MetodosImpressaoNFe.h"

#include <memory>
#include <vector>

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/InutNFe.h"
#include "documents/nfe/VozuDFeDANFeReport.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/danfe/VozuNFeDANFEClass.h"
#include "documents/nfe/danfe/VozuNFeDANFeESCPOS.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/nfe/ImpressoraPosNFe.h"
#include "monitor/nfe/VozuCarregarNFe.h"

namespace vero::monitor::nfe {

using vero::documents::nfe::TVozuDFeDANFeReport;
using vero::documents::nfe::TVozuNFe;
using vero::documents::nfe::danfe::TVozuNFeDANFCEClass;
using vero::documents::nfe::danfe::TVozuNFeDANFEClass;
using vero::documents::nfe::danfe::TVozuNFeDANFeESCPOS;
using vero::documents::nfe::danfe::TVozuNFeDANFeRL;
using vero::rtl::Exception;

namespace {

constexpr int cPOSPrinter = 1;

TVozuDFeDANFeReport& DANFEExigido(TVozuNFe& nfe) {
  if (nfe.DANFE() == nullptr) throw Exception("Componente DANFE não associado.");
  return *nfe.DANFE();
}

// The PDF the report object says it wrote, which must be there.
std::string PDFCriado(TVozuNFe& nfe) {
  const std::string arquivo = DANFEExigido(nfe).ArquivoPDF();
  if (!vero::rtl::FileExists(arquivo))
    throw Exception("Arquivo " + vero::rtl::TrechoEntrada(arquivo) + " não encontrado.");
  return "Arquivo criado em: " + arquivo;
}

int ModeloPrimeiraNota(TVozuNFe& nfe) {
  auto& notas = nfe.NotasFiscais();
  return notas.Count() > 0 ? notas.Items(0).NFe().ide.mod : 0;
}

// The watermark is the NF-e's, the consumer copy the NFC-e's; only the
// NF-e DANFE has a simplified layout.
void AjustarPorModelo(TVozuNFe& nfe, TVozuDFeDANFeReport& danfe, const std::string& marca, bool viaConsumidor,
                      bool simplificado) {
  const int modelo = ModeloPrimeiraNota(nfe);
  if (modelo == 55) {
    if (auto* rl = dynamic_cast<TVozuNFeDANFeRL*>(&danfe)) rl->MarcadAgua = marca;
  } else if (modelo == 65) {
    if (auto* nfce = dynamic_cast<TVozuNFeDANFCEClass*>(&danfe)) nfce->ViaConsumidor = viaConsumidor;
  }
  if (simplificado && dynamic_cast<TVozuNFeDANFEClass*>(&danfe) != nullptr)
    danfe.SetTipoDANFE(vero::documents::nfe::TVozuTipoImpressao::tiSimplificado);
}

// The report object made for one command, linked while it lives: the
// component forgets it when it goes.
template <class T>
std::unique_ptr<T> DANFEDoComando(TVozuNFe& nfe) {
  auto danfe = std::make_unique<T>();
  danfe->SetVozuNFe(&nfe);
  nfe.SetDANFE(danfe.get());
  return danfe;
}

std::string PDFInutilizacao(TVozuNFe& nfe, TVozuDFeDANFeReport& danfe) {
  return vero::rtl::IncludeTrailingPathDelimiter(danfe.PathPDF()) +
         vero::documents::ExtrairChaveAcesso(nfe.InutNFe().ID) + "-procInutNFe.pdf";
}

}  // namespace

void TMetodoImprimirDaNFe::Execute() {
  const std::string arquivo = Param(0), impressora = Param(1), protocolo = Param(3), preview = Param(4),
                    marca = Param(5);
  const int copias = ParamInt(2, 0);
  const bool viaConsumidor = ParamBool(6), simplificado = ParamBool(7);
  NFe().NotasFiscais().Clear();
  TVozuCarregarNFe carregar(NFe(), arquivo, true);
  Dono().DoConfiguraDANFe(false, vero::rtl::Trim(preview));
  auto& danfe = DANFEExigido(NFe());
  if (!impressora.empty()) danfe.SetImpressora(impressora);
  if (copias > 0) danfe.SetNumCopias(copias);
  danfe.Protocolo = vero::rtl::Trim(protocolo);
  AjustarPorModelo(NFe(), danfe, marca, viaConsumidor, simplificado);
  Dono().ImprimirEntreGanchos(ParamBool(4) || Config().DFe.DANFE.MostrarPreview,
                       [&] { NFe().NotasFiscais().Imprimir(); });
  Responder("DANFe Impresso com sucesso");
}

void TMetodoImprimirDaNFePDF::Execute() {
  const std::string arquivo = Param(0), protocolo = Param(1), marca = Param(2);
  const bool viaConsumidor = ParamBool(3), simplificado = ParamBool(4);
  NFe().NotasFiscais().Clear();
  TVozuCarregarNFe carregar(NFe(), arquivo, true);
  Dono().DoConfiguraDANFe(true, "");
  auto& danfe = DANFEExigido(NFe());
  danfe.Protocolo = vero::rtl::Trim(protocolo);
  AjustarPorModelo(NFe(), danfe, marca, viaConsumidor, simplificado);
  NFe().NotasFiscais().ImprimirPDF();
  Responder(PDFCriado(NFe()));
}

void TMetodoImprimirEvento::Execute() {
  const std::string evento = Param(0), nota = Param(1), impressora = Param(2), preview = Param(4);
  const int copias = ParamInt(3, 0);
  NFe().EventoNFe().Evento.Clear();
  TVozuCarregarNFeEvento carregarEvento(NFe(), evento);
  NFe().NotasFiscais().Clear();
  if (!nota.empty()) TVozuCarregarNFe carregarNota(NFe(), nota, true);
  auto danfe = DANFEDoComando<TVozuNFeDANFeRL>(NFe());
  Dono().DoConfiguraDANFe(false, vero::rtl::Trim(preview));
  auto& atual = DANFEExigido(NFe());
  if (!impressora.empty()) atual.SetImpressora(impressora);
  if (copias > 0) atual.SetNumCopias(copias);
  Dono().ImprimirEntreGanchos(ParamBool(4) || Config().DFe.DANFE.MostrarPreview,
                       [&] { atual.ImprimirEVENTO(nullptr); });
  Responder("Evento Impresso com sucesso");
}

void TMetodoImprimirEventoPDF::Execute() {
  const std::string evento = Param(0), nota = Param(1);
  NFe().EventoNFe().Evento.Clear();
  TVozuCarregarNFeEvento carregarEvento(NFe(), evento);
  NFe().NotasFiscais().Clear();
  if (!nota.empty()) TVozuCarregarNFe carregarNota(NFe(), nota, true);
  Dono().DoConfiguraDANFe(false, "");
  DANFEExigido(NFe()).ImprimirEVENTOPDF(nullptr);
  Responder(PDFCriado(NFe()));
}

void TMetodoImprimirInutilizacao::Execute() {
  const std::string arquivo = Param(0), impressora = Param(1), preview = Param(3);
  const int copias = ParamInt(2, 0);
  NFe().InutNFe().ID.clear();
  TVozuCarregarNFeInut carregar(NFe(), arquivo);
  if (NFe().InutNFe().mod == 65 && Config().DFe.NFCe.Modelo == cPOSPrinter) {
    vero::devices::TVozuPosPrinter pos;
    auto danfe = DANFEDoComando<TVozuNFeDANFeESCPOS>(NFe());
    danfe->SetPosPrinter(&pos);
    AplicarConfiguracaoPosPrinter(pos, Config().PosPrinter);
    AtivarPosPrinter(pos);
    if (copias > 0) danfe->SetNumCopias(copias);
    danfe->ImprimirINUTILIZACAO(nullptr);
    danfe->SetPosPrinter(nullptr);
  } else {
    auto danfe = DANFEDoComando<TVozuNFeDANFeRL>(NFe());
    if (NFe().NotasFiscais().Count() > 0) NFe().NotasFiscais().Clear();
    Dono().DoConfiguraDANFe(false, vero::rtl::Trim(preview));
    auto& atual = DANFEExigido(NFe());
    if (!impressora.empty()) atual.SetImpressora(impressora);
    if (copias > 0) atual.SetNumCopias(copias);
    Dono().ImprimirEntreGanchos(ParamBool(3) || Config().DFe.DANFE.MostrarPreview,
                         [&] { atual.ImprimirINUTILIZACAO(nullptr); });
  }
  Responder("Inutilização Impresso com sucesso");
}

void TMetodoImprimirInutilizacaoPDF::Execute() {
  NFe().InutNFe().ID.clear();
  if (NFe().NotasFiscais().Count() > 0) NFe().NotasFiscais().Clear();
  TVozuCarregarNFeInut carregar(NFe(), Param(0));
  auto danfe = DANFEDoComando<TVozuNFeDANFeRL>(NFe());
  Dono().DoConfiguraDANFe(false, "");
  auto& atual = DANFEExigido(NFe());
  atual.ImprimirINUTILIZACAOPDF(nullptr);
  Responder("Arquivo criado em: " + PDFInutilizacao(NFe(), atual));
}

void TMetodoImprimirRelatorio::Execute() {
  if (Config().DFe.NFCe.Modelo != cPOSPrinter)
    throw Exception("Comando disponível apenas para o DANFe modelo DANFe ESCPOS");
  vero::devices::TVozuPosPrinter pos;
  auto danfe = DANFEDoComando<TVozuNFeDANFeESCPOS>(NFe());
  danfe->SetPosPrinter(&pos);
  AplicarPortaEModelo(pos, Config().PosPrinter);
  const std::string texto = Dono().OnConverteEscapesHex ? Dono().OnConverteEscapesHex(Param(0)) : Param(0);
  vero::rtl::TStringList linhas;
  linhas.SetText(texto);
  std::vector<std::string> lista;
  for (int i = 0; i < linhas.Count(); ++i) lista.push_back(linhas[i]);
  // The printer refuses to print while inactive: opening the port alone
  // would fail every report.
  AtivarPosPrinter(pos);
  danfe->ImprimirRelatorio(lista, 1, true, true);
  danfe->SetPosPrinter(nullptr);
}

}  // namespace vero::monitor::nfe
