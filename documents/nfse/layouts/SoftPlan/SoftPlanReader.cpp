/*
 * Fills the note from SoftPlan's flat XML, where taker, provider and totals are all direct
 * children of the root and only the items are nested. LerXmlNfse and LerXmlRps share LerTomador
 * and LerItens, and each reads the taker's country for itself because it stores it differently.
 * The issued note also gets its provider, cancellation data and environment, and amounts derived
 * from those just read. Both write into the same NFSe object and return true whatever the XML
 * holds.
 */
#include "documents/nfse/layouts/SoftPlan/SoftPlanReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/Comum/LeituraXml.h"
#include "foundation/dates/VozuUtilDateTime.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;

constexpr auto& Decimal = LerDecimal10Filho;

// Dates are read year first, as in "2024/05/31"; the issue and cancellation dates both pass
// through here.
TDateTime Data(const TVozuXmlNode* pai, std::string_view nome) {
  return fnd::TextoParaDataFormato(LerTextoFilho(pai, nome), "YYYY/MM/DD");
}

}  // namespace

// Leaves out paisTomador on purpose of the callers: LerXmlNfse stores it as the numeric
// CodigoPais, LerXmlRps as the text xPais.
void TNFSeR_SoftPlan::LerTomador(const TVozuXmlNode* r) {
  TDadosTomador& t = NFSe->Tomador;
  t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(r, "identificacaoTomador");
  t.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(r, "inscricaoMunicipalTomador");
  t.RazaoSocial = LerTextoFilho(r, "razaoSocialTomador");
  t.Endereco.Endereco = LerTextoFilho(r, "logradouroTomador");
  t.Endereco.Numero = LerTextoFilho(r, "numeroEnderecoTomador");
  t.Endereco.Complemento = LerTextoFilho(r, "complementoEnderecoTomador");
  t.Endereco.Bairro = LerTextoFilho(r, "bairroTomador");
  t.Endereco.CodigoMunicipio = LerTextoFilho(r, "codigoMunicipioTomador");
  t.Endereco.xMunicipio = LerTextoFilho(r, "nomeMunicipioTomador");
  t.Endereco.CEP = LerTextoFilho(r, "codigoPostalTomador");
  t.Endereco.UF = LerTextoFilho(r, "ufTomador");
  t.Contato.Email = LerTextoFilho(r, "emailTomador");
  t.Contato.Telefone = LerTextoFilho(r, "telefoneTomador");
}

void TNFSeR_SoftPlan::LerItens(const TVozuXmlNode* r) {
  const TVozuXmlNode* itens = FilhoLocal(r, "itensServico");
  // Returns before the Clear, so a document without the group keeps the items the note already
  // had, while one with an empty group ends up with none.
  if (itens == nullptr) return;
  TItemServicoCollection& lista = NFSe->Servico.ItemServico;
  lista.Clear();
  for (const TVozuXmlNode* e : itens->ChildNodes().FindAllLocal("itemServico")) {
    TItemServicoCollectionItem& it = *lista.New();
    it.Aliquota = Decimal(e, "aliquota");
    it.BaseCalculo = Decimal(e, "baseCalculo");
    // Must be read before the description is built, which puts this code in its heading: code
    // 6201500 gives "(6201500 - ", then the CNAE description and ")", then a line break and the
    // service text.
    it.CodigoCnae = LerTextoFilho(e, "codigoCNAE");
    it.CodServico = LerTextoFilho(e, "cst");
    it.idCnae = LerTextoFilho(e, "idCNAE");
    it.Quantidade = Decimal(e, "quantidade");
    it.ValorTotal = Decimal(e, "valorTotal");
    it.ValorUnitario = Decimal(e, "valorUnitario");
    // The CNAE heading on its own line above the description.
    it.Descricao = ComQuebrasRestauradas("(" + it.CodigoCnae + " - " + LerTextoFilho(e, "descricaoCNAE") + ")" +
                                         QuebradeLinha + LerTextoFilho(e, "descricaoServico"));
  }
}

bool TNFSeR_SoftPlan::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = &ARaiz;
  TNFSe& n = *NFSe;
  // The note's own number comes from numeroSerie; identificacao, read further down, is the number
  // of the RPS.
  n.Numero = LerTextoFilho(r, "numeroSerie");
  n.CodigoVerificacao = LerTextoFilho(r, "codigoVerificacao");
  n.DataEmissao = Data(r, "dataEmissao");
  n.NfseCancelamento.DataHora = Data(r, "dataCancelamento");
  n.MotivoCancelamento = LerTextoFilho(r, "motivoCancelamento");
  n.Servico.CFPS = LerTextoFilho(r, "cfps");
  n.Situacao = LerInteiroFilho(r, "statusNFPSe");
  TValores& v = n.Servico.Valores;
  v.BaseCalculo = Decimal(r, "baseCalculo");
  v.ValorIss = Decimal(r, "valorISSQN");
  v.ValorServicos = Decimal(r, "valorTotalServicos");
  TDadosPrestador& p = n.Prestador;
  p.IdentificacaoPrestador.CNPJCPF = LerTextoFilho(r, "cnpjPrestador");
  p.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(r, "inscricaoMunicipalPrestador");
  p.RazaoSocial = LerTextoFilho(r, "razaoSocialPrestador");
  p.Endereco.Endereco = LerTextoFilho(r, "logradouroPrestador");
  p.Endereco.Bairro = LerTextoFilho(r, "bairroPrestador");
  p.Endereco.xMunicipio = LerTextoFilho(r, "nomeMunicipioPrestador");
  p.Endereco.CEP = LerTextoFilho(r, "codigoPostalPrestador");
  p.Endereco.UF = LerTextoFilho(r, "ufPrestador");
  p.Contato.Email = LerTextoFilho(r, "emailPrestador");
  p.Contato.Telefone = LerTextoFilho(r, "telefonePrestador");
  n.IdentificacaoRps.Numero = LerTextoFilho(r, "identificacao");
  LerTomador(r);
  n.Tomador.Endereco.CodigoPais = LerInteiroFilho(r, "paisTomador");
  // The element flags the test environment, so the sense is inverted: "true" gives snNao, and any
  // other text, an empty one included, counts as production.
  n.Producao = LerTextoFilho(r, "homologacao") == "true" ? TnfseSimNao::snNao : TnfseSimNao::snSim;
  LerItens(r);
  n.OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(r, "dadosAdicionais"));
  // Derived from values read above, so these lines must follow them. With services of 1000.00 and
  // ISS of 50.00, the withheld ISS is 50.00, the net value 950.00 and the note's total stays
  // 1000.00.
  v.ValorIssRetido = v.ValorIss;
  v.ValorLiquidoNfse = v.ValorServicos - v.ValorIssRetido;
  v.ValorTotalNotaFiscal = v.ValorServicos;
  // Called last, when number, verification code and provider are already in the note.
  DefinirLinkNFSe();
  return true;
}

bool TNFSeR_SoftPlan::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = &ARaiz;
  TNFSe& n = *NFSe;
  LerTomador(r);
  // Kept as text here, unlike in LerXmlNfse, so CodigoPais is not touched on this path.
  n.Tomador.Endereco.xPais = LerTextoFilho(r, "paisTomador");
  n.Servico.Valores.BaseCalculo = Decimal(r, "baseCalculo");
  n.Servico.CFPS = LerTextoFilho(r, "cfps");
  n.OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(r, "dadosAdicionais"));
  n.DataEmissao = Data(r, "dataEmissao");
  n.IdentificacaoRps.Numero = LerTextoFilho(r, "identificacao");
  LerItens(r);
  // Only the ISS and the services total are taken over; the withheld, net and total amounts are
  // not derived for an RPS.
  n.Servico.Valores.ValorIss = Decimal(r, "valorISSQN");
  n.Servico.Valores.ValorServicos = Decimal(r, "valorTotalServicos");
  return true;
}

}  // namespace vero::documents::nfse
