#include "documents/cte/webservices/CTeWebServicesComum.h"

#include "documents/cte/CTeClass.h"
#include "documents/cte/ProcCTe.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::cte::internos {

std::string DataHoraLog(vero::rtl::TDateTime AData) {
  return AData == 0 ? std::string() : vero::foundation::FormatDateTimeBr(AData);
}

std::string MontarProcessado(const std::string& ADocumento, const std::string& AProtocolo,
                             const std::string& AVersao) {
  TProcCTe proc;
  proc.XMLCTe = ADocumento;
  proc.XMLProt = AProtocolo;
  proc.Versao = AVersao;
  proc.GerarXML();
  return proc.Gerador().ArquivoFormatoXML();
}

void GravarProcessado(TViriZIr& ACTe, Conhecimento& ADocumento) {
  auto& arquivos = ACTe.Configuracoes().Arquivos();
  if (!arquivos.Salvar() || (arquivos.SalvarApenasCTeProcessados() && !ADocumento.Processado())) return;
  std::string gravado;
  if (!ADocumento.NomeArq().empty() && vero::rtl::FileExists(ADocumento.NomeArq())) {
    ACTe.GravarArquivo(ADocumento.NomeArq(), ADocumento.XMLOriginal());
    gravado = ADocumento.NomeArq();
  }
  if (gravado.empty() || ADocumento.CalcularNomeArquivoCompleto() != gravado) ADocumento.GravarXML();
}

std::string TrechoElemento(const std::string& ATexto, const std::string& ANome) {
  size_t i = 0;
  for (;;) {
    i = ATexto.find("<" + ANome, i);
    if (i == std::string::npos) return {};
    const char c = i + ANome.size() + 1 < ATexto.size() ? ATexto[i + ANome.size() + 1] : '\0';
    if (c == ' ' || c == '>' || c == '/') break;
    ++i;
  }
  const std::string fecho = "</" + ANome + ">";
  const size_t f = ATexto.find(fecho, i);
  if (f == std::string::npos) return {};
  return ATexto.substr(i, f + fecho.size() - i);
}

void ConferirDigest(TViriZIr& ACTe, Conhecimento& ADocumento, const std::string& AdigVal, bool AIgnorarCaixa) {
  if (!ACTe.Configuracoes().Geral().ValidarDigest() || AdigVal.empty()) return;
  const std::string& doc = ADocumento.CTe().Signature.DigestValue;
  if (AIgnorarCaixa && doc.empty()) return;
  const bool difere = AIgnorarCaixa ? vero::rtl::UpperCase(AdigVal) != vero::rtl::UpperCase(doc) : AdigVal != doc;
  if (difere) throw EViriZIrException("DigestValue do documento " + ADocumento.NumID() + " não confere.");
}

}  // namespace vero::documents::cte::internos
