// Giap's writers; the "notaFiscal" element tables are in GiapCampos.h.

#include "documents/nfse/layouts/Giap/GiapWriter.h"

#include <utility>

#include "documents/nfse/layouts/Giap/GiapCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

}  // namespace

// The base settings go first, so that the rate format chosen here is the one that stays.
// GerarFilhos hands it to the item's table, where the aliquota row picks it up.
void TNFSeW_Giap::Configuracao() {
  TNFSeWProprio::Configuracao();
  FormatoAliquota =
      Provider.GetConfigGeral().Params.TemParametro("Aliquota4Casas") ? F::fcDecimal4 : F::fcDecimal2;
}

void TNFSeW_Giap::DefinirID() {
  // The number is cut to its digits and the series is added as it stands: "00123" with series "A"
  // gives "00123A", and an empty series adds nothing.
  NFSe->InfID.ID = fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
}

std::string TNFSeW_Giap::ComQuebraGiap(const std::string& Texto) {
  const std::string& marca = Opcoes().QuebraLinha;
  // Without a marker there is nothing to look for, so the text goes out unchanged.
  if (marca.empty()) return Texto;
  return vero::rtl::StringReplace(Texto, marca, Provider.GetConfigGeral().QuebradeLinha, vero::rtl::rfReplaceAll);
}

void TNFSeW_Giap::GerarFilhos(TVozuXmlNode& ARaiz) {
  using namespace giap;  // NOLINT: the layout's tables
  const TNFSe& n = *NFSe;
  // The view refers to the note and holds the withheld-ISS code already converted, since the
  // tables cannot reach the provider.
  const TFonte f{n, Provider.IssRetidoToStr(n.Servico.Valores.IssRetido)};
  ARaiz.AppendChild(GerarGrupo(*this, "dadosPrestador", f, kPrestador));
  ARaiz.AppendChild(GerarGrupo(*this, "dadosServico", f, kServico));
  ARaiz.AppendChild(GerarGrupo(*this, "dadosTomador", f, kTomador));
  auto detalhe = GerarGrupo(*this, "detalheServico", f, kDetalhe);
  // The context carries the rate format set in Configuracao, which overrides the two decimals of
  // the aliquota row when the provider asks for four.
  auto item = GerarGrupo(*this, "item", f, kItem, TContextoCampos{FormatoAliquota, 1, 15});
  // Goes between the two item tables to keep the order codigo, descricao, valor. The line-break
  // marker is replaced before the text is added.
  item->AppendChild(AddCampo(F::fcTexto, "#1", "descricao", 1, 4000, 1, ComQuebraGiap(n.Servico.Discriminacao), "",
                             false));
  GerarCampos(*this, *item, f, kValorItem);
  // The item must be complete by now, because the move leaves the local pointer empty. Then obs
  // and pisPasep follow it, in that order.
  detalhe->AppendChild(std::move(item));
  detalhe->AppendChild(AddCampo(F::fcTexto, "#1", "obs", 1, 4000, 1, ComQuebraGiap(n.OutrasInformacoes), "", false));
  GerarCampos(*this, *detalhe, f, kPis);
  ARaiz.AppendChild(std::move(detalhe));
}

bool TNFSeW_Giap101::GerarXml() {
  // Tested before the lines below read the note; nothing is generated and the document stays as it
  // was.
  if (NFSe == nullptr) return false;
  // An optant's rate is always written, zero included.
  if (NFSe->OptanteSimplesNacional == TnfseSimNao::snSim) OcorrAliquota = 1;
  // A note that did not come from an NFS-e is an RPS and takes the whole inherited path. The other
  // branch never enters the base GerarXml, so GerarCompNfse has to do its own clearing.
  if (NFSe->tpXML != TtpXML::txmlNFSe) return TNFSeW_ABRASFv1::GerarXml();
  GerarCompNfse();
  return true;
}

void TNFSeW_Giap101::GerarCompNfse() {
  // Alerts and elements of an earlier note would otherwise mix with this one, since the writer
  // keeps both between calls.
  ListaDeAlertas().Clear();
  Document().Clear();
  // The note goes without namespace, so without the RPS's prefix too.
  SetPrefixo("");
  const TNFSe& n = *NFSe;
  // Created only after the prefix is cleared, because the elements below must all go without it.
  // The tree is built from the inside out: InfNfse goes into Nfse, Nfse into CompNfse, and the
  // root is set last.
  auto inf = CreateElement("InfNfse");
  inf->AppendChild(AddCampo(F::fcTexto, "#1", "Numero", 1, 15, 1, n.Numero, ""));
  inf->AppendChild(AddCampo(F::fcTexto, "#1", "CodigoVerificacao", 1, 15, 1, n.CodigoVerificacao, ""));
  const TVariant emissao = TVariant::DataHora(n.DataEmissao);
  inf->AppendChild(AddCampo(FormatoEmissao, "#4", "DataEmissao", 19, 19, 1, emissao, "Data e Hora de Emissão"));
  inf->AppendChild(GerarIdentificacaoRps());
  inf->AppendChild(AddCampo(FormatoEmissao, "#4", "DataEmissaoRps", 19, 19, 1, emissao, "Data e Hora de Emissão"));
  inf->AppendChild(AddCampo(F::fcTexto, "#5", "NaturezaOperacao", 1, 3, OcorrNaturezaOperacao,
                            VozuNFSeXConversao::NaturezaOperacaoToStr(n.NaturezaOperacao),
                            "Indicador de Natureza de Operação"));
  inf->AppendChild(AddCampo(F::fcTexto, "#7", "OptanteSimplesNacional", 1, 1, OcorrOptanteSimplesNacional,
                            Provider.SimNaoToStr(n.OptanteSimplesNacional),
                            "Indicador do Optante pelo Simples Nacional"));
  inf->AppendChild(AddCampo(F::fcTexto, "#8", "IncentivadorCultural", 1, 1, OcorrIncentivadorCultural,
                            Provider.SimNaoToStr(n.IncentivadorCultural), "Indicador de Incentivador Cultural"));
  inf->AppendChild(AddCampo(FormatoEmissao, "#4", "Competencia", 19, 19, 1, TVariant::DataHora(n.Competencia),
                            "Data e Hora de Emissão"));
  inf->AppendChild(GerarServico());
  inf->AppendChild(GerarPrestadorServico());
  inf->AppendChild(GerarTomador());
  inf->AppendChild(GerarOrgaoGerador());
  inf->AppendChild(GerarConstrucaoCivil());
  auto nfse = CreateElement("Nfse");
  nfse->AppendChild(std::move(inf));
  auto comp = CreateElement("CompNfse");
  comp->AppendChild(std::move(nfse));
  Document().SetRoot(std::move(comp));
}

// The provider's registration, complement, telephone and e-mail follow the occurrence settings of
// the taker, so a change to one of those settings for the taker changes this group too.
std::unique_ptr<TVozuXmlNode> TNFSeW_Giap101::GerarPrestadorServico() {
  const TDadosPrestador& p = NFSe->Prestador;
  auto no = CreateElement("PrestadorServico");
  auto id = CreateElement("IdentificacaoPrestador");
  // An empty document leaves out the CPF/CNPJ element, while IdentificacaoPrestador itself is
  // still written.
  if (!p.IdentificacaoPrestador.CNPJCPF.empty()) id->AppendChild(GerarCPFCNPJ(p.IdentificacaoPrestador.CNPJCPF));
  id->AppendChild(AddCampo(F::fcTexto, "#37", "InscricaoMunicipal", 1, 15, OcorrInscMunicipalTomador,
                           p.IdentificacaoPrestador.InscricaoMunicipal, "Inscrição Municipal"));
  no->AppendChild(std::move(id));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "RazaoSocial", 1, 60, 1, p.RazaoSocial, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "NomeFantasia", 1, 60, 1, p.NomeFantasia, ""));
  const TEndereco& e = p.Endereco;
  auto end = CreateElement("Endereco");
  end->AppendChild(AddCampo(F::fcTexto, "#39", "Endereco", 1, 125, 0, e.Endereco, "Logradouro"));
  end->AppendChild(AddCampo(F::fcTexto, "#40", "Numero", 1, 10, 0, e.Numero, "Número do Logradouro"));
  end->AppendChild(AddCampo(F::fcTexto, "#41", "Complemento", 1, 60, OcorrComplementoTomador, e.Complemento,
                            "Complemento"));
  end->AppendChild(AddCampo(F::fcTexto, "#42", "Bairro", 1, 60, 0, e.Bairro, "Bairro"));
  end->AppendChild(AddCampo(F::fcTexto, "#43", "CodigoMunicipio", 7, 7, 0, fnd::OnlyNumber(e.CodigoMunicipio),
                            "Código IBGE do município"));
  end->AppendChild(AddCampo(F::fcTexto, "#44", "Uf", 2, 2, 0, e.UF, "Sigla da UF"));
  // Punctuation is removed to meet the fixed length of 8: "01310-100" becomes "01310100".
  end->AppendChild(AddCampo(F::fcTexto, "#45", "Cep", 8, 8, 0, fnd::OnlyNumber(e.CEP), "CEP"));
  no->AppendChild(std::move(end));
  const TContato& c = p.Contato;
  // One of the two is enough to open the group; inside it, the empty one is handled by its own
  // occurrence setting.
  if (!c.Telefone.empty() || !c.Email.empty()) {
    auto contato = CreateElement("Contato");
    contato->AppendChild(AddCampo(F::fcTexto, "#46", "Telefone", 1, 11, OcorrTelefoneTomador,
                                  fnd::OnlyNumber(c.Telefone), "Telefone"));
    contato->AppendChild(
        AddCampo(F::fcTexto, "#47", "Email", 1, 80, OcorrEmailTomador, c.Email, "Endereço de E-mail"));
    no->AppendChild(std::move(contato));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Giap101::GerarOrgaoGerador() {
  const TIdentificacaoOrgaoGerador& o = NFSe->OrgaoGerador;
  // Gives nullptr only when both parts are empty, and GerarCompNfse passes that result straight to
  // AppendChild. With just one of them filled, both elements are still added as required.
  if (o.CodigoMunicipio.empty() && o.UF.empty()) return nullptr;
  auto no = CreateElement("OrgaoGerador");
  no->AppendChild(
      AddCampo(F::fcTexto, "#43", "CodigoMunicipio", 7, 7, 1, o.CodigoMunicipio, "Código IBGE do município"));
  no->AppendChild(AddCampo(F::fcTexto, "#44", "Uf", 2, 2, 1, o.UF, "Sigla da UF"));
  return no;
}

}  // namespace vero::documents::nfse
