#include "documents/nfse/VozuNFSeXIniWriter.h"

#include <memory>

#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

const std::string kCRLF = "\r\n";

}  // namespace

std::string FinalizarTextoIni(std::string texto) {
  using vero::rtl::rfReplaceAll;
  using vero::rtl::StringReplace;
  texto = StringReplace(texto, kCRLF + kCRLF, kCRLF, rfReplaceAll);
  texto = StringReplace(texto, "VozuDocO=", "; ", rfReplaceAll);
  texto = StringReplace(texto, "VozuDocI=", "; ", rfReplaceAll);
  // From 10 down, so "VozuDocF1=" never takes the start of "VozuDocF10=".
  for (int n = 10; n >= 1; --n) texto = StringReplace(texto, "VozuDocF" + std::to_string(n) + "=", "; ", rfReplaceAll);
  return StringReplace(texto, "VozuPularLinha=PL", "", rfReplaceAll);
}

TNFSeIniWriter::TNFSeIniWriter(const TNFSe& nota, IVozuNFSeXProvider& provedor) : nota_(nota), provedor_(provedor) {
  contexto_.Provedor = &provedor_;
}

std::string TNFSeIniWriter::GerarIni() {
  std::string texto;
  GerarIni(texto);
  return texto;
}

void TNFSeIniWriter::GerarIni(std::string& texto) {
  texto.clear();
  contexto_.GerarTodasSecoes = GerarTodasSecoes;
  contexto_.Documentar = Documentar;
  vero::rtl::TMemIniFile ini;
  ini_ = &ini;
  // The text is taken also when a section fails, as far as it got.
  auto terminar = [&] {
    vero::rtl::TStringList linhas;
    ini.GetStrings(linhas);
    texto = FinalizarTextoIni(linhas.Text());
    ini_ = nullptr;
  };
  try {
    GerarSecoes();
  } catch (...) {
    terminar();
    throw;
  }
  terminar();
}

void TNFSeIniWriter::GerarSecoes() {
  const bool rps = nota_.tpXML == TtpXML::txmlRPS;
  GerarIdentificacaoNFSe();
  if (!rps) {
    GerarEmitente();
    GerarValoresNFSe();
    GerarNFSeCancelamento();
  }
  GerarIdentificacaoRps();
  GerarNFSeSubstituicao();
  GerarRpsSubstituido();
  GerarPrestador();
  GerarTomador();
  GerarIntermediario();
  GerarItens();
  if (!rps) GerarOrgaoGerador();
  GerarDocumentosDeducao();
  GerarTribMun();
  GerarTribFederal();
  GerarTotTrib();
  GerarDeducoes();
  GerarLocacaoSubLocacao();
  GerarRodoviaria();
  GerarComercioExterior();
  GerarConstrucaoCivil();
  GerarEvento();
  GerarInformacoesComplementares();
  GerarGItemPed();
  GerarIBSCBS();
  GerarQuartos();
  GerarDespesas();
  GerarGenericos();
  GerarImpostos();
  GerarEmail();
  GerarTransportadora();
  GerarCondicaoPagamento();
  GerarParcelas();
}

void TNFSeIniWriter::PularLinha(std::string_view secao) { ini_->WriteString(secao, "VozuPularLinha", "PL"); }

void TNFSeIniWriter::DocumentarSecao(std::string_view secao, std::string_view texto) {
  if (!Documentar) return;
  ini_->WriteString(secao, "VozuDocO", "Seção Opcional que contem dados " + std::string(texto));
}

void TNFSeIniWriter::DocumentarCampo(std::string_view secao, std::string_view texto, int n) {
  if (!Documentar) return;
  ini_->WriteString(secao, "VozuDocF" + std::to_string(n), texto);
}

void TNFSeIniWriter::DocumentarIndice(std::string_view base, int ultimo) {
  if (!Documentar) return;
  const int d = DigitosDe(ultimo);
  ini_->WriteString(NomeSecaoNumerada(base, 1, d), "VozuDocI",
                    "O Indice varia de " + NomeSecaoNumerada("", 1, d) + " até " + NomeSecaoNumerada("", ultimo, d) +
                        ", deve ser informado com " + std::to_string(d) + " digito(s).");
}

std::string TNFSeIniWriter::TrocarQuebraDeLinha(std::string_view texto) const {
  return nfse::TrocarQuebraDeLinha(provedor_, texto);
}

}  // namespace vero::documents::nfse
