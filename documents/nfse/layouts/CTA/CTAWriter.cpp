/*
 * Builds the content of the RPS record group by group, some rows written by hand and others taken
 * from the field tables of CTACampos.h. GerarFilhos sets the order of the groups under the root.
 * The other methods read NFSe and return a finished element for it to append, except
 * GerarServicos, which appends its lines to the root itself. That method also leaves the sum of
 * the lines in ValorTotalServicos, which GerarValores then writes, so the services must be
 * generated before the values.
 */
#include "documents/nfse/layouts/CTA/CTAWriter.h"

#include <cstdio>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/layouts/CTA/CTACampos.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse {

using namespace cta;

namespace {

// Serves both as the number of lines written, whatever the item count, and as the limit handed to
// AlertarOcorrencias.
constexpr int kLinhas = 5;

// "MM-YYYY": the month and year of the date written day first.
std::string MesAno(vero::rtl::TDateTime d) {
  // The month is padded to two digits and the year to four, so 5 March 2024 gives "03-2024", the 7
  // characters that Competencia asks for.
  int ano = 0, mes = 0, dia = 0;
  vero::rtl::DecodeDate(d, ano, mes, dia);
  char t[16];
  std::snprintf(t, sizeof t, "%02d-%04d", mes, ano);
  return t;
}

}  // namespace

void TNFSeW_CTA200::GerarFilhos(TVozuXmlNode& ARaiz) {
  ARaiz.AppendChild(GerarIdentificacaoRps());
  GerarServicos(ARaiz);
  ARaiz.AppendChild(GerarValores());
  ARaiz.AppendChild(GerarInformacoes());
  // Reads the same Valores as GerarValores, through another table.
  ARaiz.AppendChild(GerarGrupo(*this, "ValoresRetencoes", NFSe->Servico.Valores, Tabela<TValores>(kRetencoes)));
  ARaiz.AppendChild(AddCampo(F::fcTexto, "#1", "Observacoes", 1, 190, 1, NFSe->OutrasInformacoes, ""));
  ARaiz.AppendChild(GerarTomador());
  // The address is a sibling of "Tomador" under the root, not a child of it, though both are read
  // from NFSe->Tomador.
  ARaiz.AppendChild(GerarGrupo(*this, "Endereco", NFSe->Tomador, Tabela<TDadosTomador>(kEndereco)));
}

std::unique_ptr<TVozuXmlNode> TNFSeW_CTA200::GerarIdentificacaoRps() {
  const TNFSe& n = *NFSe;
  auto no = CreateElement("IdentificacaoRps");
  no->AppendChild(AddCampo(F::fcTexto, "#1", "Numero", 1, 15, 1, Digitos(n.IdentificacaoRps.Numero), ""));
  no->AppendChild(AddCampo(F::fcDataHora, "#2", "DataDeEmissao", 19, 19, 1, TVariant::DataHora(n.DataEmissaoRps), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#2", "Competencia", 7, 7, 1, MesAno(n.Competencia), ""));
  // The place of service and the place of collection come from different fields and may differ:
  // the first goes out as text, the second as an integer.
  no->AppendChild(AddCampo(F::fcTexto, "#2", "LocalDaPrestacao", 7, 7, 1, n.Servico.CodigoMunicipio, ""));
  no->AppendChild(AddCampo(F::fcInteiro, "#2", "LocalDoRecolhimento", 7, 7, 1, n.Servico.MunicipioIncidencia, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#2", "CodigoDaObra", 6, 6, 1, n.ConstrucaoCivil.CodigoObra, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#3", "TipoDeTributacao", 1, 1, 1,
                           Provider.TipoTributacaoRPSToStr(n.TipoTributacaoRPS), ""));
  return no;
}

void TNFSeW_CTA200::GerarServicos(TVozuXmlNode& ARaiz) {
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  // The sum lives in a member, so it restarts here; otherwise a second generation with the same
  // writer would add to the former total.
  ValorTotalServicos = 0;
  for (int k = 0; k < kLinhas; ++k) {
    // These defaults are what a line without an item carries: zero amounts and an empty
    // description.
    double quantidade = 0, unitario = 0;
    std::string descricao;
    if (k < itens.Count()) {
      const TItemServicoCollectionItem& i = *itens.Items(k);
      quantidade = i.Quantidade;
      unitario = i.ValorUnitario;
      descricao = i.Descricao;
    }
    // The line's own total, never the item's stored one.
    const double total = quantidade * unitario;
    // Two items of 2 x 50.00 and 1 x 30.00 give line totals of 100, 30, 0, 0 and 0, and a sum of
    // 130.
    ValorTotalServicos += total;
    auto linha = CreateElement("Servico" + std::to_string(k + 1));
    linha->AppendChild(AddCampo(F::fcInteiro, "#1", "QuantidadeDoItem", 1, 10, 1, quantidade, ""));
    linha->AppendChild(AddCampo(F::fcTexto, "#1", "DescritivoDoItem", 1, 60, 1, descricao, ""));
    linha->AppendChild(AddCampo(F::fcDecimal2, "#1", "ValorUnitarioDoItem", 1, 15, 1, unitario, ""));
    linha->AppendChild(AddCampo(F::fcDecimal2, "#1", "ValorTotalDoItem", 1, 15, 1, total, ""));
    ARaiz.AppendChild(std::move(linha));
  }
  // Receives the real item count. Items past the fifth are neither written nor summed, so with
  // seven items the last two are missing from the total as well.
  AlertarOcorrencias("#1", "Servico", "", itens.Count(), kLinhas);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_CTA200::GerarValores() {
  auto no = CreateElement("Valores");
  // The total is the sum left by GerarServicos, not the ValorServicos stored in the note; the
  // table rows follow it.
  no->AppendChild(AddCampo(F::fcDecimal2, "#1", "ValorTotalDosServicos", 1, 15, 1, ValorTotalServicos, ""));
  GerarCampos(*this, *no, NFSe->Servico.Valores, Tabela<TValores>(kValores));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_CTA200::GerarInformacoes() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("Informacoes");
  no->AppendChild(AddCampo(F::fcTexto, "#1", "IssRetido", 1, 1, 1, Provider.IssRetidoToStr(s.Valores.IssRetido), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "ResponsavelRecolhimento", 1, 1, 1,
                           Provider.ResponsavelRetencaoToStr(s.ResponsavelRetencao), ""));
  // The occurrence and the format of the service code come from the writer's settings, unlike the
  // fixed arguments of the neighbouring rows.
  no->AppendChild(AddCampo(F::fcTexto, "#1", "ItemListaServico", 1, 8, OcorrenciasItemListaServico,
                           FormatarItemServico(s.ItemListaServico, FormatoItemListaServico), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "ClassificacaoCNAE", 1, 9, 1, Digitos(s.CodigoCnae), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, 1, s.CodigoTributacaoMunicipio, ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_CTA200::GerarTomador() {
  // The writer's own type code, not the provider's: legal persons "1",
  // natural persons "2", an unidentified one nothing.
  static constexpr std::string_view kCodigos[] = {"", "2", "1", "1", "1"};
  // Paired with kCodigos by position, so the two arrays must keep the same order and length: tpPF
  // stands second and gives "2". Inside this method the name hides the kValores table that
  // GerarValores uses.
  static constexpr int kValores[] = {
      static_cast<int>(TTipoPessoa::tpPFNaoIdentificada), static_cast<int>(TTipoPessoa::tpPF),
      static_cast<int>(TTipoPessoa::tpPJdoMunicipio), static_cast<int>(TTipoPessoa::tpPJforaMunicipio),
      static_cast<int>(TTipoPessoa::tpPJforaPais)};
  const TDadosTomador& t = NFSe->Tomador;
  auto no = CreateElement("Tomador");
  no->AppendChild(AddCampo(F::fcTexto, "#1", "Tipo", 1, 1, 1,
                           VozuNFSeXConversao::EnumeradoToStrNFSe(
                               static_cast<int>(t.IdentificacaoTomador.TipoPessoa), kCodigos, kValores),
                           ""));
  GerarCampos(*this, *no, t, Tabela<TDadosTomador>(kTomador));
  return no;
}

}  // namespace vero::documents::nfse
