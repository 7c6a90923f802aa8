// The EL RPS; element tables in ELCampos.h.

#include "documents/nfse/layouts/EL/ELWriter.h"

#include <string>

#include "documents/nfse/layouts/EL/ELCampos.h"

namespace vero::documents::nfse {

namespace {

using namespace el;  // NOLINT: the layout's tables

// The count GerarServicos reports against; it does not cut the list.
constexpr int kMaximoServicos = 50;

}  // namespace

void TNFSeW_EL::Configuracao() {
  // The base settings go first, since the lines below replace two of them.
  TNFSeWClass::Configuracao();
  const TVozuNFSeXConfigParams& p = Provider.GetConfigGeral().Params;
  FormatoItemListaServico = p.TemParametro("NaoFormatarItemServico")
                                ? TFormatoItemListaServico::filsComFormatacaoSemZeroEsquerda
                                : TFormatoItemListaServico::filsNaoSeAplica;
  // Dividing is the default; only the provider's NaoDividir100 parameter turns it off.
  DividirAliquota100 = !p.TemParametro("NaoDividir100");
}

void TNFSeW_EL::DefinirID() {
  // The last 15 characters of fifteen zeros, the number's digits and the series.
  const std::string id =
      "000000000000000" + fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
  // The fifteen zeros guarantee at least 15 characters, so the subtraction cannot go below zero.
  // Number "123" with series "A1" gives "0000000000123A1"; a longer text loses characters from its
  // left.
  NFSe->InfID.ID = id.substr(id.size() - 15);
}

// The order of these calls is the element order of the Rps. NFSe is dereferenced at once, so a
// note must be set before this runs.
void TNFSeW_EL::GerarFilhos(TVozuXmlNode& ARaiz) {
  const TNotaEL nota{*NFSe, *this};
  GerarCampos(*this, ARaiz, nota, kRpsAntes);
  ARaiz.AppendChild(GerarIdentificacaoRps());
  ARaiz.AppendChild(GerarDadosPrestador());
  ARaiz.AppendChild(GerarDadosTomador());
  // Either a name or a document is enough to write the intermediary; with both empty the group is
  // left out.
  if (!NFSe->Intermediario.RazaoSocial.empty() || !NFSe->Intermediario.IdentificacaoIntermediario.CNPJCPF.empty())
    ARaiz.AppendChild(GerarIntermediarioServico());
  ARaiz.AppendChild(GerarServicos());
  ARaiz.AppendChild(GerarValores());
  // The number alone decides: a replaced RPS with only a series is not written.
  if (!NFSe->RpsSubstituido.Numero.empty()) ARaiz.AppendChild(GerarRpsSubstituido());
  GerarCampos(*this, ARaiz, nota, kRpsDepois);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_EL::GerarIdentificacaoRps() {
  return GerarGrupo(*this, "IdentificacaoRps", TNotaEL{*NFSe, *this}, kIdentificacaoRps);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_EL::GerarDadosPrestador() {
  const TDadosPrestador& p = NFSe->Prestador;
  auto no = CreateElement("DadosPrestador");
  no->AppendChild(GerarGrupo(*this, "IdentificacaoPrestador", p.IdentificacaoPrestador, kIdentificacao));
  // The provider's flags come from the note and the provider's code texts, so these rows take the
  // whole-note view, unlike the groups around them.
  GerarCampos(*this, *no, TNotaEL{*NFSe, *this}, kDadosPrestador);
  no->AppendChild(GerarGrupo(*this, "Endereco", p.Endereco, kEndereco));
  no->AppendChild(GerarGrupo(*this, "Contato", p.Contato, kContato));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_EL::GerarDadosTomador() {
  const TDadosTomador& t = NFSe->Tomador;
  auto no = CreateElement("DadosTomador");
  no->AppendChild(GerarGrupo(*this, "IdentificacaoTomador", t.IdentificacaoTomador, kIdentificacao));
  // The taker has only these two fields between its identification and address. kDadosPrestador
  // cannot serve here, as its rows read the provider's names and add tax flags.
  no->AppendChild(AddCampo(F::fcTexto, "#1", "RazaoSocial", 1, 115, 0, t.RazaoSocial, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "NomeFantasia", 1, 115, 0, t.NomeFantasia, ""));
  no->AppendChild(GerarGrupo(*this, "Endereco", t.Endereco, kEndereco));
  no->AppendChild(GerarGrupo(*this, "Contato", t.Contato, kContato));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_EL::GerarIntermediarioServico() {
  return GerarGrupo(*this, "IntermediarioServico", NFSe->Intermediario, kIntermediario);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_EL::GerarServicos() {
  auto no = CreateElement("Servicos");
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  // Carries the writer's rate format and the same 1 to 5 size as the Aliquota row.
  const TContextoCampos taxa{FormatoAliquota, 1, 5};
  for (int i = 0; i < itens.Count(); ++i)
    no->AppendChild(GerarGrupo(*this, "Servico", TItemEL{*itens.Items(i), *this}, kServico, taxa));
  // The count is compared after the loop, so with 51 items all 51 have already been added when the
  // limit of 50 is checked. With no items, Servicos is still returned, empty.
  AlertarOcorrencias("#", "Servico", "", itens.Count(), kMaximoServicos);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_EL::GerarValores() {
  return GerarGrupo(*this, "Valores", NFSe->Servico.Valores, kValores);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_EL::GerarRpsSubstituido() {
  return GerarGrupo(*this, "RpsSubstituido", NFSe->RpsSubstituido, kRpsSubstituido);
}

}  // namespace vero::documents::nfse
