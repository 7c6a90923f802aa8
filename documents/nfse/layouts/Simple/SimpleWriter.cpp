// Simple's "Nota"; element tables in SimpleCampos.h.

#include "documents/nfse/layouts/Simple/SimpleWriter.h"

#include <memory>
#include <utility>
#include <vector>

#include "documents/nfse/layouts/Simple/SimpleCampos.h"

namespace vero::documents::nfse {

namespace {

constexpr int kMaximoItens = 99;
constexpr int kMaximoObservacoes = 10;
constexpr size_t kTamanhoObservacao = 100;

// The first n characters of the text, a UTF-8 character never cut.
size_t Caracteres(std::string_view s, size_t n) {
  size_t p = 0;
  for (size_t c = 0; p < s.size() && c < n; ++c) {
    ++p;
    while (p < s.size() && (static_cast<unsigned char>(s[p]) & 0xC0) == 0x80) ++p;
  }
  return p;
}

}  // namespace

void TNFSeW_Simple::GerarFilhos(TVozuXmlNode& ARaiz) {
  using namespace simple;  // NOLINT: the layout's tables
  const TNFSe& n = *NFSe;
  const TNotaSimple s{n, Provider.TipoTributacaoRPSToStr(n.TipoTributacaoRPS)};
  GerarCampos(*this, ARaiz, s, kCabecalho);
  ARaiz.AppendChild(GerarGrupo(*this, "tTomador", s, kTomador));
  GerarCampos(*this, ARaiz, s, kLinhas);
  auto itens = CreateElement("tItens");
  const TItemServicoCollection& lista = n.Servico.ItemServico;
  for (int i = 0; i < lista.Count(); ++i)
    itens->AppendChild(GerarGrupo(*this, "Itens", TItemSimple{*lista.Items(i), i + 1}, kItem));
  AlertarOcorrencias("#1", "Itens", "", lista.Count(), kMaximoItens);
  ARaiz.AppendChild(std::move(itens));
  // At least the first piece, empty without observations; beyond ten
  // pieces the text is not written.
  std::string_view resto = n.OutrasInformacoes;
  for (int i = 1; i <= kMaximoObservacoes; ++i) {
    const size_t corte = Caracteres(resto, kTamanhoObservacao);
    ARaiz.AppendChild(AddCampo(TFormatoCampo::fcTexto, "#1", "sObservacao" + std::to_string(i), 1, 100, 1,
                               TVariant(std::string(resto.substr(0, corte))), ""));
    resto.remove_prefix(corte);
    if (resto.empty()) break;
  }
}

}  // namespace vero::documents::nfse
