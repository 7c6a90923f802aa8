#include "monitor/vozu/VozuCarregarDFe.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::monitor {

using vero::rtl::Exception;

namespace {

Exception NaoImplementado() { return Exception("Metodo não Implementado"); }

// Empties the list however the load ends.
class TLimparAoSair {
 public:
  explicit TLimparAoSair(vero::rtl::TStringList& lista) : lista_(lista) {}
  ~TLimparAoSair() { lista_.Clear(); }
  TLimparAoSair(const TLimparAoSair&) = delete;
  TLimparAoSair& operator=(const TLimparAoSair&) = delete;

 private:
  vero::rtl::TStringList& lista_;
};

}  // namespace

TVozuCarregarDFe::TVozuCarregarDFe(vero::documents::TVozuDFe* AComponente, bool ARetornarFalha)
    : FRetornarFalha(ARetornarFalha), FComponente(AComponente) {}

void TVozuCarregarDFe::CarregarDeArquivo(const std::string&) { throw NaoImplementado(); }

void TVozuCarregarDFe::CarregarDeTextoXML(const std::string&) { throw NaoImplementado(); }

bool TVozuCarregarDFe::DocumentoCarregado(const std::string&) { throw NaoImplementado(); }

bool TVozuCarregarDFe::ArquivoEncontrado(const std::string& AArquivo) {
  if (vero::foundation::FilesExists(AArquivo)) return true;
  FMensagensValidacao.Add(vero::rtl::Format("Arquivo %s nao encontrado.", {vero::rtl::TrechoEntrada(AArquivo)}));
  return false;
}

void TVozuCarregarDFe::Carregar(const std::string& AValue) {
  try {
    if (vero::foundation::TextoPareceXML(AValue)) {
      CarregarDeTextoXML(AValue);
      return;
    }

    TLimparAoSair limpar(FMensagensValidacao);
    if (ArquivoEncontrado(AValue)) CarregarDeArquivo(AValue);

    if (!DocumentoCarregado(AValue)) {
      if (ArquivoEncontrado(FPathAlternativo1)) CarregarDeArquivo(FPathAlternativo1);
    }

    if (!DocumentoCarregado(AValue)) {
      if (ArquivoEncontrado(FPathAlternativo2)) {
        CarregarDeArquivo(FPathAlternativo2);
      } else if (FRetornarFalha) {
        // The messages are UTF-8 already, file names included.
        throw Exception(FMensagensValidacao.Text());
      }
    }
  } catch (const std::exception& e) {
    // Whatever the family's exception class, the command sees a plain error.
    throw Exception(e.what());
  }
}

}  // namespace vero::monitor
