/*
 * Parses an RLZ document and copies its fields into the note that NFSe points to. LerXml prepares
 * the text, loads the tree and hands the root to LerNota, which reads the root fields and then the
 * services, the issuer and the taker. Both parties go through the shared LerParte. Missing groups
 * are skipped, leaving that part of the note as it was.
 */
#include "documents/nfse/layouts/RLZ/RLZReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;

double Decimal(const TVozuXmlNode* pai, std::string_view nome, F formato = F::fcDecimal2) {
  // The format must suit the element: LerServicos asks for six decimals for the quantity, and the
  // other callers take the default of two.
  return LerConteudoTag(FilhoLocal(pai, nome), formato).AsDouble();
}

// The party's address and identification (cidade: the IBGE code).
void LerParte(const TNFSeRClass& r, const TVozuXmlNode* no, TEndereco& e, TIdentificacao& id, std::string& nome) {
  e.Endereco = LerTextoFilho(no, "endereco");
  e.Numero = LerTextoFilho(no, "numero");
  e.Complemento = LerTextoFilho(no, "complemento");
  e.Bairro = LerTextoFilho(no, "bairro");
  e.CEP = LerTextoFilho(no, "cep");
  e.CodigoMunicipio = LerTextoFilho(no, "cidade");
  e.UF = LerTextoFilho(no, "uf");
  std::string uf;
  // An empty or non-numeric city code becomes 0 instead of raising an error; the lookup also hands
  // back the state through uf.
  e.xMunicipio = r.ObterNomeMunicipio(static_cast<int32_t>(vero::rtl::StrToIntDef(e.CodigoMunicipio, 0)), uf);
  // The state given in the document wins; the one from the city table only fills a gap.
  if (e.UF.empty()) e.UF = uf;
  nome = LerTextoFilho(no, "nome");
  id.InscricaoMunicipal = LerTextoFilho(no, "inscricao");
  id.CNPJCPF = LerTextoFilho(no, "cpfcnpj");
}

}  // namespace

bool TNFSeR_RLZ::LerXml() {
  if (NFSe == nullptr) return false;
  // Must be set before LerNota runs, because LerServicos replaces this marker in the item
  // descriptions.
  QuebradeLinha = Provider.GetConfigGeral().QuebradeLinha;
  if (Arquivo().empty()) throw vero::rtl::Exception("Arquivo xml não carregado.");
  CarregarTabServicos(true);
  SetArquivo(NormatizarXml(Arquivo()));
  // Empties the tree on every way out, exceptions included. Node pointers such as raiz are valid
  // only until then, so nothing may keep one after LerXml.
  struct TLiberar {
    TVozuXmlDocument& d;
    ~TLiberar() { d.Clear(); }
  } liberar{Document()};
  Document().Clear();
  CarregarDocumento();
  const TVozuXmlNode* raiz = Document().Root();
  if (raiz == nullptr) throw vero::rtl::Exception("Arquivo xml vazio.");
  const bool r = LerNota(raiz);
  LerItensDiscriminacao(NFSe->Servico.Discriminacao);
  return r;
}

bool TNFSeR_RLZ::LerNota(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return true;
  bool ok = false;
  NFSe->Numero = LerTextoFilho(ANode, "numero");
  NFSe->DataEmissao = LerConteudoTag(FilhoLocal(ANode, "data"), F::fcData).AsDateTime();
  NFSe->SeriePrestacao = LerTextoFilho(ANode, "serie");
  NFSe->OptanteSimplesNacional = Provider.StrToSimNao(ok, LerTextoFilho(ANode, "optantesimples"));
  NFSe->CodigoVerificacao = LerTextoFilho(ANode, "codigoverificacao");
  // Only the exact text "Emitida" sets a status; with other text the note keeps the value it had.
  if (LerTextoFilho(ANode, "situacao") == "Emitida") NFSe->SituacaoNfse = TStatusNFSe::snNormal;
  // Undoes an escape still present in the address text: "a=1&amp;b=2" becomes "a=1&b=2".
  NFSe->Link = vero::rtl::StringReplace(LerTextoFilho(ANode, "url"), "&amp;", "&", vero::rtl::rfReplaceAll);
  LerServicos(ANode);
  LerPrestador(ANode);
  LerTomador(ANode);
  return true;
}

void TNFSeR_RLZ::LerServicos(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* servicos = FilhoLocal(ANode, "servicos");
  if (servicos == nullptr) return;
  for (const TVozuXmlNode* s : servicos->ChildNodes().FindAllLocal("servico")) {
    // Each element adds a new item, so items already in the note stay in front of those read here.
    TItemServicoCollectionItem& it = *NFSe->Servico.ItemServico.New();
    it.Quantidade = Decimal(s, "quantidade", F::fcDecimal6);
    it.Descricao = LerTextoFilho(s, "atividade");
    // With no marker configured there is nothing to search for, and the description stays as read.
    if (!QuebradeLinha.empty())
      it.Descricao = vero::rtl::StringReplace(it.Descricao, QuebradeLinha, "\r\n", vero::rtl::rfReplaceAll);
    it.ValorUnitario = Decimal(s, "valor");
    it.DescontoIncondicionado = Decimal(s, "deducao");
    it.ItemListaServico = LerTextoFilho(s, "codigoservico");
    it.xItemListaServico = ObterDescricaoServico(it.ItemListaServico);
    it.Aliquota = Decimal(s, "aliquota");
    it.ValorINSS = Decimal(s, "inss");
    it.ValorTotal = Decimal(s, "total");
  }
}

void TNFSeR_RLZ::LerPrestador(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* p = FilhoLocal(ANode, "prestador");
  if (p == nullptr) return;
  TDadosPrestador& d = NFSe->Prestador;
  LerParte(*this, p, d.Endereco, d.IdentificacaoPrestador, d.RazaoSocial);
}

void TNFSeR_RLZ::LerTomador(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* t = FilhoLocal(ANode, "tomador");
  if (t == nullptr) return;
  TDadosTomador& d = NFSe->Tomador;
  LerParte(*this, t, d.Endereco, d.IdentificacaoTomador, d.RazaoSocial);
}

}  // namespace vero::documents::nfse
