// The NFEletronica RPS and NFS-e; element tables in NFEletronicaCampos.h.

#include "documents/nfse/layouts/NFEletronica/NFEletronicaWriter.h"

#include "documents/nfse/layouts/NFEletronica/NFEletronicaCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace nfeletronica;  // NOLINT: the layout's tables
namespace fnd = vero::foundation;

const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view nome) {
  return pai == nullptr ? nullptr : pai->ChildNodes().FindLocal(nome);
}

template <typename G>
void Ler(G& g, const TVozuXmlNode* no, Tabela<G> tabela) {
  if (no != nullptr) LerCampos(g, no, tabela, TBuscaCampo::NomeLocal);
}

}  // namespace

void TNFSeW_NFEletronica::DefinirIDRps() {
  NFSe->InfID.ID = fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_NFEletronica::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("Servico");
  no->AppendChild(GerarValores());
  no->AppendChild(AddCampo(F::fcTexto, "#29", "ItemListaServico", 1, 5, 1,
                           FormatarItemServico(s.ItemListaServico, FormatoItemListaServico),
                           "Código do Item da Lista Prestação de Serviços"));
  no->AppendChild(AddCampo(F::fcTexto, "#30", "CodigoCnae", 1, 7, 1, fnd::OnlyNumber(s.CodigoCnae),
                           "Classificação Nacional de Atividades Econômicas"));
  no->AppendChild(AddCampo(F::fcTexto, "#32", "Discriminacao", 1, 4000, 1, ComQuebraDoProvedor(s.Discriminacao),
                           "Discriminação do Serviço"));
  no->AppendChild(AddCampo(F::fcTexto, "#33", "CodigoMunicipio", 1, 7, 1, fnd::OnlyNumber(s.CodigoMunicipio),
                           "Código IBGE do município"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_NFEletronica::GerarValores() {
  const TValores& v = NFSe->Servico.Valores;
  auto no = GerarGrupo(*this, "Valores", v, kValores);
  no->AppendChild(AddCampo(FormatoAliquota, "#25", "Aliquota", 1, 5, 1,
                           NormatizarAliquota(v.Aliquota, DividirAliquota100), "Alíquota"));
  GerarCampos(*this, *no, v, kLiquido);
  return no;
}

// Without a taker there is no place for the payment condition.
std::unique_ptr<TVozuXmlNode> TNFSeW_NFEletronica::GerarTomador() {
  auto no = TNFSeW_ABRASFv1::GerarTomador();
  if (no) no->AppendChild(GerarGrupo(*this, "CondicaoPagamento", NFSe->CondicaoPagamento, kCondicaoPagamento));
  return no;
}

// Cnpj for an 11-digit CPF too, without check digits.
std::unique_ptr<TVozuXmlNode> TNFSeW_NFEletronica::GerarIdentificacaoTomador() {
  const TIdentificacao& id = NFSe->Tomador.IdentificacaoTomador;
  auto no = CreateElement("IdentificacaoTomador");
  if (!id.CNPJCPF.empty()) {
    auto doc = CreateElement("CpfCnpj");
    doc->AppendChild(AddCampo(F::fcTexto, "#34", "Cnpj", 11, 14, 1, fnd::OnlyNumber(id.CNPJCPF), "CNPJ(MF)"));
    no->AppendChild(std::move(doc));
  }
  no->AppendChild(AddCampo(F::fcTexto, "#37", "InscricaoMunicipal", 1, 15, OcorrInscMunicipalTomador,
                           id.InscricaoMunicipal, "Inscrição Municipal"));
  no->AppendChild(AddCampo(F::fcTexto, "#38", "InscricaoEstadual", 1, 20, OcorrInscEstadualTomador,
                           id.InscricaoEstadual, "Inscrição Estadual"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_NFEletronica::GerarEnderecoTomador() {
  const TEndereco& e = NFSe->Tomador.Endereco;
  if (e.Endereco.empty() && e.Numero.empty() && e.Bairro.empty() && e.CodigoMunicipio.empty() && e.UF.empty() &&
      e.CEP.empty())
    return nullptr;
  return GerarGrupo(*this, "Endereco", e, kEnderecoTomador);
}

// The note is not cleared first: what the document lacks stays.
bool TNFSeR_NFEletronica::LerXml() {
  if (NFSe == nullptr) return false;
  QuebradeLinha = Provider.GetConfigGeral().QuebradeLinha;
  if (Arquivo().empty()) throw vero::rtl::Exception("Arquivo xml não carregado.");
  CarregarTabServicos(true);
  const std::string texto = NormatizarXml(Arquivo());
  const bool ehNFSe = texto.find("</NFSE>") != std::string::npos;
  Document().Clear();
  Document().LoadFromXml(texto);
  const TVozuXmlNode* raiz = Document().Root();
  if (raiz == nullptr) throw vero::rtl::Exception("Arquivo xml vazio.");
  tpXML = ehNFSe ? TtpXML::txmlNFSe : TtpXML::txmlRPS;
  NFSe->tpXML = tpXML;
  if (ehNFSe)
    LerNFSe(raiz);
  else
    LerInfRps(raiz);
  LerItensDiscriminacao(NFSe->Servico.Discriminacao);
  return true;
}

void TNFSeR_NFEletronica::LerNFSe(const TVozuXmlNode* ARaiz) {
  TNFSe& n = *NFSe;
  TValores& v = n.Servico.Valores;
  if (const TVozuXmlNode* nf = Filho(ARaiz, "NF")) {
    n.Numero = LerTextoFilho(nf, "Numero");
    n.DataEmissao = LerConteudoTag(Filho(nf, "Data_Emissao"), F::fcData).AsDateTime();
    n.IdentificacaoRps.Numero = LerTextoFilho(nf, "Referencia");
    n.Servico.ItemListaServico = NormatizarItemListaServico(LerTextoFilho(nf, "codigo_servico"));
    n.Servico.xItemListaServico = ObterDescricaoServico(n.Servico.ItemListaServico);
  }
  Ler(v, Filho(ARaiz, "Totais"), kTotais);
  // The rate of the returned note; the service's ISS rate is Retencao/ISS.
  if (const TVozuXmlNode* aliq = Filho(ARaiz, "aliq_iss"))
    n.ValoresNfse.Aliquota = LerConteudoTag(aliq, F::fcDecimal4).AsDouble();
  Ler(v, Filho(ARaiz, "Retencao"), kRetencao);
  LerCampos(n.CondicaoPagamento, ARaiz, kPagamento, TBuscaCampo::NomeLocal);
  if (const TVozuXmlNode* p = Filho(ARaiz, "Prestador")) {
    Ler(n.Prestador, p, kPrestador);
    Ler(n.Prestador.IdentificacaoPrestador, p, kIdentificacaoPrestador);
    Ler(n.Prestador.Endereco, p, kEnderecoPrestador);
    n.Prestador.Contato.Email = LerTextoFilho(p, "Email");
  }
  if (const TVozuXmlNode* t = Filho(ARaiz, "Tomador")) {
    n.Tomador.RazaoSocial = LerTextoFilho(t, "Nome");
    Ler(n.Tomador.IdentificacaoTomador, t, kIdentificacaoTomador);
    Ler(n.Tomador.Endereco, t, kEnderecoTomadorNFSe);
    n.Tomador.Contato.Email = LerTextoFilho(t, "email_tomador");
  }
  if (const TVozuXmlNode* servico = Filho(ARaiz, "servico")) {
    n.Servico.ItemServico.Clear();
    for (const TVozuXmlNode* item : servico->ChildNodes().FindAllLocal("item")) {
      TItemServicoCollectionItem& it = *n.Servico.ItemServico.New();
      LerCampos(it, item, kItem, TBuscaCampo::NomeLocal);
      it.Descricao = ComQuebraDeLinha(LerTextoFilho(item, "descricao"));
    }
  }
  n.Assinatura = LerTextoFilho(ARaiz, "Assinatura");
  v.ValorLiquidoNfse =
      v.ValorServicos - (v.ValorDeducoes + v.DescontoCondicionado + v.DescontoIncondicionado + v.ValorIssRetido);
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

}  // namespace vero::documents::nfse
