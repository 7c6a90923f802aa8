/*
 * Reads an Equiplano RPS or issued note into the note object. Both entry points ask Inicio for the
 * starting node and share LerRps, since an issued note carries the RPS fields inside its own
 * element; LerXmlNfse adds the number, the verification code and any cancellation. LerRps works in
 * a fixed order: header, taker, provider, services, retentions, and only then the net and total
 * amounts, which depend on what the earlier steps stored. LerServicos rebuilds the note's totals
 * from its lines.
 */
#include "documents/nfse/layouts/Equiplano/EquiplanoReader.h"

#include "documents/nfse/layouts/Equiplano/EquiplanoCampos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

using namespace equiplano;

namespace {

// Tags are matched by local name, so a namespace prefix in the file makes no difference.
constexpr TBuscaCampo kLocal = TBuscaCampo::NomeLocal;

double Decimal(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(APai, ANome), F::fcDecimal2).AsDouble();
}
vero::rtl::TDateTime DataHora(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(APai, ANome), F::fcDataHora).AsDateTime();
}

// The first child of the first name present.
const TVozuXmlNode* Um(const TVozuXmlNode& APai, std::string_view ANome, std::string_view AOutro) {
  const TVozuXmlNode* r = FilhoLocal(&APai, ANome);
  return r != nullptr ? r : FilhoLocal(&APai, AOutro);
}

}  // namespace

// The answer form is recognised by searching the whole text for "listaNfs", not by the root's
// name. In that form the notes sit under "nfs", and its absence raises an exception; any other
// text starts at the root. The result is a reference into the parsed tree and lives only as long
// as that tree.
const TVozuXmlNode& TNFSeR_Equiplano::Inicio(const TVozuXmlNode& ARaiz) const {
  if (Arquivo().find("listaNfs") == std::string::npos) return ARaiz;
  const TVozuXmlNode* nfs = FilhoLocal(&ARaiz, "nfs");
  if (nfs == nullptr) throw vero::rtl::Exception("Arquivo xml vazio.");
  return *nfs;
}

bool TNFSeR_Equiplano::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode& inicio = Inicio(ARaiz);
  TNFSe& n = *NFSe;
  // Normal is the starting state; a "cancelamento" element further down changes it to cancelled,
  // so this must come first.
  n.SituacaoNfse = TStatusNFSe::snNormal;
  if (const TVozuXmlNode* nfse = FilhoLocal(&inicio, "nfse")) {
    n.Numero = LerTextoFilho(nfse, "nrNfse");
    n.CodigoVerificacao = LerTextoFilho(nfse, "cdAutenticacao");
    n.DataEmissao = DataHora(nfse, "dtEmissaoNfs");
    LerRps(*nfse);
    if (const TVozuXmlNode* c = FilhoLocal(nfse, "cancelamento")) {
      n.NfseCancelamento.DataHora = DataHora(c, "dtCancelamento");
      n.MotivoCancelamento = LerTextoFilho(c, "dsCancelamento");
      n.SituacaoNfse = TStatusNFSe::snCancelado;
    }
  }
  DefinirLinkNFSe();
  return true;
}

bool TNFSeR_Equiplano::LerXmlRps(const TVozuXmlNode& ARaiz) {
  LerRps(Inicio(ARaiz));
  return true;
}

void TNFSeR_Equiplano::LerRps(const TVozuXmlNode& ANo) {
  TNFSe& n = *NFSe;
  TValores& v = n.Servico.Valores;
  n.IdentificacaoRps.Numero = LerTextoFilho(&ANo, "nrRps");
  n.IdentificacaoRps.Serie = LerTextoFilho(&ANo, "nrEmissorRps");
  n.DataEmissaoRps = DataHora(&ANo, "dtEmissaoRps");
  bool ok = false;
  n.NaturezaOperacao = conv::StrToNaturezaOperacao(ok, LerTextoFilho(&ANo, "tpTributacao"));
  v.IssRetido = Provider.StrToIssRetido(ok, LerTextoFilho(&ANo, "isIssRetido"));
  // Provisional when the file has a service list: LerServicos replaces it with the sum of the
  // lines.
  v.ValorServicos = Decimal(&ANo, "vlTotalRps");
  v.ValorLiquidoNfse = Decimal(&ANo, "vlLiquidoRps");

  if (const TVozuXmlNode* t = Um(ANo, "tomador", "tomadorServico")) {
    TDadosTomador& tomador = n.Tomador;
    LerCampos(tomador, t, Tabela<TDadosTomador>(kTomador), kLocal);
    // The telephone is in neither field table, so it is read by hand here, just as the writer adds
    // it by hand.
    tomador.Contato.Telefone = LerTextoFilho(t, "nrTelefone");
    LerCampos(tomador.Endereco, t, Tabela<TEndereco>(kEndereco), kLocal);
    std::string uf;
    tomador.Endereco.xMunicipio = ObterNomeMunicipio(vero::rtl::StrToIntDef(tomador.Endereco.CodigoMunicipio, 0), uf);
    // A state given in the file wins; the one found from the municipality code only fills a gap. A
    // code that is not a number is looked up as 0.
    if (tomador.Endereco.UF.empty()) tomador.Endereco.UF = uf;
    const TVozuXmlNode* d = FilhoLocal(t, "documento");
    // The document fields may be grouped under "documento" or stand directly in the taker, so the
    // taker itself serves as the fallback parent.
    if (d == nullptr) d = t;
    tomador.IdentificacaoTomador.CNPJCPF = LerTextoFilho(d, "nrDocumento");
    tomador.IdentificacaoTomador.DocEstrangeiro = LerTextoFilho(d, "dsDocumentoEstrangeiro");
  }

  if (const TVozuXmlNode* p = Um(ANo, "prestador", "prestadorServico")) {
    TDadosPrestador& prestador = n.Prestador;
    TIdentificacao& id = prestador.IdentificacaoPrestador;
    prestador.RazaoSocial = LerTextoFilho(p, "nmPrestador");
    id.CNPJCPF = LerTextoFilho(p, "nrDocumento");
    id.DocEstrangeiro = LerTextoFilho(p, "dsDocumentoEstrangeiro");
    id.InscricaoEstadual = LerTextoFilho(p, "nrInscricaoEstadual");
    id.InscricaoMunicipal = LerTextoFilho(p, "nrInscricaoMunicipal");
    LerCampos(prestador.Endereco, p, Tabela<TEndereco>(kEndereco), kLocal);
    std::string uf;
    prestador.Endereco.xMunicipio =
        ObterNomeMunicipio(vero::rtl::StrToIntDef(prestador.Endereco.CodigoMunicipio, 0), uf);
    if (prestador.Endereco.UF.empty()) prestador.Endereco.UF = uf;
  }

  // Has to run before the amounts below, because it resets and recalculates ValorServicos. With
  // vlTotalRps 500 and lines of 100 and 150, the calculations below use 250.
  if (const TVozuXmlNode* s = Um(ANo, "listaServicos", "servicos")) LerServicos(*s);

  if (const TVozuXmlNode* r = FilhoLocal(&ANo, "retencoes")) {
    LerCampos(v, r, Tabela<TValores>(kRetencoes), kLocal);
    // The withheld ISS is left out of this sum, since the net amount subtracts it separately;
    // adding it here would take it off twice.
    v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  }

  v.DescontoIncondicionado = Decimal(&ANo, "vlDesconto");
  v.dsImpostos = LerTextoFilho(&ANo, "dsImpostos");
  // Calculated only when vlLiquidoRps is missing or zero. With services of 1000, federal
  // retentions of 61.50, withheld ISS of 20, an unconditional discount of 50 and the rest zero,
  // the net is 868.50. The total below takes off only the discounts, giving 950. Both need the
  // retentions and vlDesconto read first.
  if (v.ValorLiquidoNfse == 0)
    v.ValorLiquidoNfse = v.ValorServicos - v.RetencoesFederais - v.OutrasRetencoes - v.ValorIssRetido -
                         v.DescontoIncondicionado - v.DescontoCondicionado;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

void TNFSeR_Equiplano::LerServicos(const TVozuXmlNode& ANo) {
  TDadosServico& s = NFSe->Servico;
  for (const TVozuXmlNode* servico : ANo.ChildNodes().FindAllLocal("servico")) {
    TItemServicoCollectionItem& i = *s.ItemServico.New();
    // No quantity is read from the line, so 1 makes ValorTotal equal to the price.
    i.Quantidade = 1;
    // Item 7 and sub-item 2 become "07.02". When both tags are empty the padding yields "00.00",
    // which the test below takes as no code and replaces with nrServico, so that "702" becomes
    // "00702".
    i.ItemListaServico = vero::foundation::PadLeft(LerTextoFilho(servico, "nrServicoItem"), 2, '0') + "." +
                         vero::foundation::PadLeft(LerTextoFilho(servico, "nrServicoSubItem"), 2, '0');
    const std::string nacional = LerTextoFilho(servico, "nrServico");
    if (i.ItemListaServico == "00.00" && !nacional.empty())
      i.ItemListaServico = vero::foundation::PadLeft(nacional, 5, '0');
    i.xItemListaServico = ObterDescricaoServico(i.ItemListaServico);
    i.ValorUnitario = Decimal(servico, "vlServico");
    i.Aliquota = Decimal(servico, "vlAliquota");
    if (const TVozuXmlNode* d = FilhoLocal(servico, "deducao")) {
      i.ValorDeducoes = Decimal(d, "vlDeducao");
      i.xJustDeducao = LerTextoFilho(d, "dsJustificativaDeducao");
    }
    i.BaseCalculo = Decimal(servico, "vlBaseCalculo");
    i.ValorISS = Decimal(servico, "vlIssServico");
    i.Descricao = ComQuebrasRestauradas(LerTextoFilho(servico, "dsDiscriminacaoServico"));
    i.ValorTotal = i.Quantidade * i.ValorUnitario;
  }
  TValores& v = s.Valores;
  // The totals start from zero so that only the lines count. A list without any "servico"
  // therefore leaves them at zero, even after vlTotalRps was read.
  v.ValorServicos = 0;
  v.Aliquota = 0;
  v.BaseCalculo = 0;
  v.ValorIss = 0;
  s.Discriminacao.clear();
  if (s.ItemServico.Count() > 0) {
    // The note has room for one code and one rate, so the first line supplies them; different
    // rates on later lines stay only in their items.
    const TItemServicoCollectionItem& primeiro = *s.ItemServico.Items(0);
    s.ItemListaServico = primeiro.ItemListaServico;
    s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
    v.Aliquota = primeiro.Aliquota;
  }
  for (int k = 0; k < s.ItemServico.Count(); ++k) {
    const TItemServicoCollectionItem& i = *s.ItemServico.Items(k);
    v.ValorServicos += i.Quantidade * i.ValorUnitario;
    v.BaseCalculo += i.BaseCalculo;
    v.ValorIss += i.ValorISS;
    // The descriptions are joined without a separator: "A" and "B" give "AB".
    s.Discriminacao += i.Descricao;
  }
  s.Discriminacao = ComQuebrasRestauradas(s.Discriminacao);
}

}  // namespace vero::documents::nfse
