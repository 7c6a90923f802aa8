// The item tax groups other than ICMS (IPI, II, PIS, PIS-ST, COFINS,
// COFINS-ST, ISSQN, the interstate ICMS share), the returned-goods group,
// the item observations and the presumed-credit groups. Each group is a
// table of its fields; PIS and COFINS (and their ST forms) share one
// routine and differ only in their tables.

#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

namespace {

using F = TFormatoCampo;
namespace nfeConv = vknConversaoNFe;
namespace dfeConv = VozuDFeConversao;

// How a table field is formatted; Taxa follows the note's rate format.
enum class TTipo : uint8_t { Texto, Inteiro, Dec2, Dec4, Taxa };

struct TCampo {
  std::string_view id;
  std::string_view tag;
  TTipo tipo;
  int16_t min;  // min and max are ignored for Taxa
  int16_t max;
  int16_t ocorrencias;
  std::string_view descricao;
};

using T = TTipo;

std::unique_ptr<TVozuXmlNode> Campo(TNFeXmlWriter& w, const TCampo& c, const TVariant& valor) {
  F formato = F::fcTexto;
  int16_t min = c.min;
  int16_t max = c.max;
  switch (c.tipo) {
    case T::Texto: formato = F::fcTexto; break;
    case T::Inteiro: formato = F::fcInteiro; break;
    case T::Dec2: formato = F::fcDecimal2; break;
    case T::Dec4: formato = F::fcDecimal4; break;
    case T::Taxa:
      formato = w.TipoCampoPercentual;
      min = 1;
      max = formato == F::fcDecimal4 ? 7 : 5;
      break;
  }
  return w.AddCampo(formato, c.id, c.tag, min, max, c.ocorrencias, valor, c.descricao);
}
std::unique_ptr<TVozuXmlNode> Campo(TNFeXmlWriter& w, const TCampo& c, Currency valor) {
  return Campo(w, c, TVariant(valor.ToDouble()));
}

bool Positivo(Currency v) { return v > Currency(); }

// ---- IPI ----

constexpr struct {
  TCampo clEnq{"O02", "clEnq", T::Texto, 1, 5, 0, "Classe de enquadramento do IPI para Cigarros e Bebidas"};
  TCampo CNPJProd{"O03", "CNPJProd", T::Texto, 14, 14, 0,
                  "CNPJ do produtor da mercadoria, quando diferente do emitente"};
  TCampo cSelo{"O04", "cSelo", T::Texto, 1, 60, 0, "Código do selo"};
  TCampo qSelo{"O05", "qSelo", T::Inteiro, 1, 12, 0, "Quantidade de selo de controle"};
  TCampo cEnq{"O06", "cEnq", T::Texto, 3, 3, 1, "Código de Enquadramento Legal do IPI"};
  TCampo CST{"O09", "CST", T::Texto, 2, 2, 1, "Código da situação tributária "};
  TCampo vBC{"O10", "vBC", T::Dec2, 1, 15, 1, "Valor da BC do ICMS"};
  TCampo qUnid{"O11", "qUnid", T::Dec4, 1, 16, 1,
               "Quantidade total na unidade padrão para tributação (somente para os produtos tributados por "
               "unidade)"};
  TCampo vUnid{"O12", "vUnid", T::Dec4, 1, 15, 1, "Valor por Unidade Tributável"};
  TCampo pIPI{"O13", "pIPI", T::Taxa, 0, 0, 1, "Alíquota do IPI"};
  TCampo vIPI{"O14", "vIPI", T::Dec2, 1, 15, 1, "Valor do Imposto sobre Produtos Industrializados"};
} kIPI;

bool IPITributado(TvknCSTIpi cst) {
  using C = TvknCSTIpi;
  return cst == C::ipi00 || cst == C::ipi49 || cst == C::ipi50 || cst == C::ipi99;
}

// ---- II ----

constexpr struct {
  TCampo vBC{"P02", "vBC", T::Dec2, 1, 15, 1, "Valor da BC do ICMS"};
  TCampo vDespAdu{"P03", "vDespAdu", T::Dec2, 1, 15, 1, "Valor das despesas aduaneiras"};
  TCampo vII{"P04", "vII", T::Dec2, 1, 15, 1, "Valor do Imposto de Importação"};
  TCampo vIOF{"P05", "vIOF", T::Dec2, 1, 15, 1, "Valor do Imposto sobre operações Financeiras"};
} kII;

// ---- PIS and COFINS ----

struct TLeiautePISCOFINS {
  std::string_view grupo, aliq, qtde, nt, outr;
  TCampo CST, vBC, aliquota, qBCProd, vAliqProd, valor;
  std::string_view idAlerta, descricaoAlerta, alerta;
};

constexpr TLeiautePISCOFINS kPIS{
    "PIS",
    "PISAliq",
    "PISQtde",
    "PISNT",
    "PISOutr",
    {"Q06", "CST", T::Texto, 2, 2, 1, "Código da situação tributária "},
    {"Q07", "vBC", T::Dec2, 1, 15, 1, "Valor da BC do ICMS"},
    {"Q08", "pPIS", T::Taxa, 0, 0, 1, "Alíquota do PIS (em percentual)"},
    {"Q10", "qBCProd", T::Dec4, 1, 16, 1, "BC da CIDE"},
    {"Q11", "vAliqProd", T::Dec4, 1, 15, 1, "Valor da alíquota (em reais)"},
    {"Q09", "vPIS", T::Dec2, 1, 15, 1, "Valor do PIS"},
    "Q05",
    "Grupo PIS outras operações",
    "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"};

constexpr TLeiautePISCOFINS kCOFINS{
    "COFINS",
    "COFINSAliq",
    "COFINSQtde",
    "COFINSNT",
    "COFINSOutr",
    {"S06", "CST", T::Texto, 2, 2, 1, "Código da situação tributária "},
    {"S07", "vBC", T::Dec2, 1, 15, 1, "Valor da BC do ICMS"},
    {"S08", "pCOFINS", T::Taxa, 0, 0, 1, "Alíquota da COFINS (em percentual)"},
    {"S09", "qBCProd", T::Dec4, 1, 16, 1, "BC da CIDE"},
    {"S10", "vAliqProd", T::Dec4, 1, 15, 1, "Valor da alíquota (em reais)"},
    {"S11", "vCOFINS", T::Dec2, 1, 15, 1, "Valor do COFINS"},
    "S05",
    "Grupo PIS outras operações",
    "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"};

struct TValoresPISCOFINS {
  std::string CST;
  Currency vBC, aliquota, valor, qBCProd, vAliqProd;
};

std::unique_ptr<TVozuXmlNode> GerarPISCOFINS(TNFeXmlWriter& w, const TLeiautePISCOFINS& l,
                                             const TValoresPISCOFINS& v) {
  const int codigo = vero::rtl::StrToIntDef(v.CST, -1);
  const bool zerado = v.vBC == Currency() && v.aliquota == Currency() && v.valor == Currency() &&
                      v.qBCProd == Currency() && v.vAliqProd == Currency();
  // Only the NF-e always carries the group; an NFC-e leaves out an empty
  // taxed code.
  const bool mesmoZerado = (codigo >= 4 && codigo <= 9) || codigo == 49 || codigo == 99;
  if (w.NFe().ide.mod != 55 && zerado && !mesmoZerado) return nullptr;

  std::unique_ptr<TVozuXmlNode> no = w.CreateElement(l.grupo);
  if (codigo == 1 || codigo == 2) {
    TVozuXmlNode* g = no->AppendChild(w.CreateElement(l.aliq));
    g->AppendChild(Campo(w, l.CST, v.CST));
    g->AppendChild(Campo(w, l.vBC, v.vBC));
    g->AppendChild(Campo(w, l.aliquota, v.aliquota));
    g->AppendChild(Campo(w, l.valor, v.valor));
  } else if (codigo == 3) {
    TVozuXmlNode* g = no->AppendChild(w.CreateElement(l.qtde));
    g->AppendChild(Campo(w, l.CST, v.CST));
    g->AppendChild(Campo(w, l.qBCProd, v.qBCProd));
    g->AppendChild(Campo(w, l.vAliqProd, v.vAliqProd));
    g->AppendChild(Campo(w, l.valor, v.valor));
  } else if (codigo >= 4 && codigo <= 9) {
    no->AppendChild(w.CreateElement(l.nt))->AppendChild(Campo(w, l.CST, v.CST));
  } else if (codigo >= 49 && codigo <= 99) {
    const bool porValor = Positivo(v.vBC + v.aliquota);
    const bool porQuantidade = Positivo(v.qBCProd + v.vAliqProd);
    if (porValor && porQuantidade) w.AdicionarAlerta(l.idAlerta, l.outr, l.descricaoAlerta, l.alerta);
    TVozuXmlNode* g = no->AppendChild(w.CreateElement(l.outr));
    g->AppendChild(Campo(w, l.CST, v.CST));
    if (porQuantidade) {
      g->AppendChild(Campo(w, l.qBCProd, v.qBCProd));
      g->AppendChild(Campo(w, l.vAliqProd, v.vAliqProd));
    } else {
      g->AppendChild(Campo(w, l.vBC, v.vBC));
      g->AppendChild(Campo(w, l.aliquota, v.aliquota));
    }
    g->AppendChild(Campo(w, l.valor, v.valor));
  }
  return no;
}

// ---- PIS-ST and COFINS-ST ----

struct TLeiauteST {
  std::string_view grupo;
  TCampo vBC, aliquota, qBCProd, vAliqProd, valor, indSoma;
  std::string_view idAlerta, descricaoAlerta, alerta;
};

constexpr TLeiauteST kPISST{
    "PISST",
    {"R02", "vBC", T::Dec2, 1, 15, 1, "Valor da BC do ICMS"},
    {"R03", "pPIS", T::Taxa, 0, 0, 1, "Alíquota do PIS (em percentual)"},
    {"R04", "qBCProd", T::Dec4, 1, 16, 1, "BC da CIDE"},
    {"R05", "vAliqProd", T::Dec4, 1, 15, 1, "Valor da alíquota (em reais)"},
    {"R06", "vPIS", T::Dec2, 1, 15, 1, "Valor do PIS"},
    {"R07", "indSomaPISST", T::Texto, 1, 1, 1, "Indica se o valor do PIS ST compõe o valor total da NF-e"},
    "R01",
    "Grupo PIS outras operações",
    kPIS.alerta};

constexpr TLeiauteST kCOFINSST{
    "COFINSST",
    {"T02", "vBC", T::Dec2, 1, 15, 1, "Valor da BC do ICMS"},
    {"T03", "pCOFINS", T::Taxa, 0, 0, 1, "Alíquota da COFINS (em percentual)"},
    {"T04", "qBCProd", T::Dec4, 1, 16, 1, "BC da CIDE"},
    {"T05", "vAliqProd", T::Dec4, 1, 15, 1, "Valor da alíquota (em reais)"},
    {"T06", "vCOFINS", T::Dec2, 1, 15, 1, "Valor do COFINS"},
    {"T07", "indSomaCOFINSST", T::Texto, 1, 1, 1, "Indica se o valor da COFINS ST compõe o valor total da NF-e"},
    "T01",
    "Grupo de COFINS Substituição Tributária",
    kCOFINS.alerta};

struct TValoresST {
  Currency vBC, aliquota, qBCProd, vAliqProd, valor;
  // Empty when unset.
  std::string indSoma;
};

std::unique_ptr<TVozuXmlNode> GerarST(TNFeXmlWriter& w, const TLeiauteST& l, const TValoresST& v) {
  if (!Positivo(v.vBC) && !Positivo(v.aliquota) && !Positivo(v.qBCProd) && !Positivo(v.vAliqProd) &&
      !Positivo(v.valor))
    return nullptr;
  const bool porValor = Positivo(v.vBC + v.aliquota);
  const bool porQuantidade = Positivo(v.qBCProd + v.vAliqProd);
  if (porValor && porQuantidade) w.AdicionarAlerta(l.idAlerta, l.grupo, l.descricaoAlerta, l.alerta);
  // A value without its base or rate has no form to go in.
  if (!porValor && !porQuantidade) return nullptr;

  std::unique_ptr<TVozuXmlNode> no = w.CreateElement(l.grupo);
  if (porQuantidade) {
    no->AppendChild(Campo(w, l.qBCProd, v.qBCProd));
    no->AppendChild(Campo(w, l.vAliqProd, v.vAliqProd));
  } else {
    no->AppendChild(Campo(w, l.vBC, v.vBC));
    no->AppendChild(Campo(w, l.aliquota, v.aliquota));
  }
  no->AppendChild(Campo(w, l.valor, v.valor));
  if (w.NFe().infNFe.versao >= 4.00 && !v.indSoma.empty()) no->AppendChild(Campo(w, l.indSoma, v.indSoma));
  return no;
}

// ---- ISSQN ----

constexpr struct {
  TCampo vBC{"U02", "vBC", T::Dec2, 1, 15, 1, "Valor da Base de Cálculo do ISSQN"};
  TCampo vAliq{"U03", "vAliq", T::Taxa, 0, 0, 1, "Alíquota"};
  TCampo vISSQN{"U04", "vISSQN", T::Dec2, 1, 15, 1, "Valor do Imposto sobre Serviço de Qualquer Natureza"};
  TCampo cMunFG{"U05", "cMunFG", T::Inteiro, 7, 7, 1, "Código do Município FG"};
  // The item with its separator from 3.10 on ("14.01"), without it before.
  TCampo cListServ310{"U06", "cListServ", T::Texto, 5, 5, 1, "Lista Prestação de Serviços"};
  TCampo cListServ{"U06", "cListServ", T::Texto, 3, 4, 1, "Lista Prestação de Serviços"};
  TCampo cSitTrib{"U07", "cSitTrib", T::Texto, 1, 1, 1, "Código de Tributação do ISSQN"};
  TCampo vDeducao{"U07", "vDeducao", T::Dec2, 1, 15, 0, "Valor da Dedução"};
  TCampo vOutro{"U08", "vOutro", T::Dec2, 1, 15, 0, "Valor Outras Deduções"};
  TCampo vDescIncond{"U09", "vDescIncond", T::Dec2, 1, 15, 0, "Valor Desconto Incondicionado"};
  TCampo vDescCond{"U10", "vDescCond", T::Dec2, 1, 15, 0, "Valor Desconto Condicionado"};
  TCampo vISSRet{"U12", "vISSRet", T::Dec2, 1, 15, 0, "Valor Retenção ISS"};
  TCampo indISS{"U13", "indISS", T::Texto, 1, 1, 1, "Indicador da Exigibilidade do ISS"};
  TCampo cServico{"U14", "cServico", T::Texto, 1, 20, 0, "Código do Serviço"};
  TCampo cMun{"U15", "cMun", T::Inteiro, 1, 7, 0, "Código IBGE do município"};
  TCampo cPais{"U16", "cPais", T::Inteiro, 1, 4, 0, "Código do País"};
  TCampo nProcesso{"U17", "nProcesso", T::Texto, 1, 30, 0, "Número do Processo"};
  TCampo indIncentivo{"U18", "indIncentivo", T::Texto, 1, 1, 1, "Indicador de Incentivo Fiscal"};
} kISSQN;

// ---- interstate ICMS share ----

constexpr struct {
  TCampo vBCUFDest{"NA03", "vBCUFDest", T::Dec2, 1, 15, 1, "Valor da BC do ICMS na UF do destinatário"};
  TCampo vBCFCPUFDest{"NA04", "vBCFCPUFDest", T::Dec2, 1, 15, 1, "Valor da BC do ICMS na UF do destinatário"};
  TCampo pFCPUFDest{"NA05", "pFCPUFDest", T::Taxa, 0, 0, 1,
                    "Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza"};
  TCampo pICMSUFDest{"NA07", "pICMSUFDest", T::Taxa, 0, 0, 1, "Alíquota interna da UF do destinatário"};
  TCampo pICMSInter{"NA09", "pICMSInter", T::Dec2, 1, 5, 1, "Alíquota interestadual das UF envolvidas"};
  TCampo pICMSInterPart{"NA11", "pICMSInterPart", T::Taxa, 0, 0, 1,
                        "Percentual provisório de partilha entre os Estados"};
  TCampo vFCPUFDest{"NA13", "vFCPUFDest", T::Dec2, 1, 15, 1,
                    "Valor do ICMS realtivo ao Fundo de Combate à Pobreza"};
  TCampo vICMSUFDest{"NA15", "vICMSUFDest", T::Dec2, 1, 15, 1,
                     "Valor do ICMS de partilha para a UF do destinatário"};
  TCampo vICMSUFRemet{"NA17", "vICMSUFRemet", T::Dec2, 1, 15, 1,
                      "Valor do ICMS de partilha para a UF do remetente"};
} kICMSUFDest;

// ---- returned goods, observations, presumed credit ----

constexpr TCampo kPDevol{"U51", "pDevol", T::Dec2, 1, 5, 1, "Percentual da Mercadoria Devolvida"};
constexpr TCampo kVIPIDevol{"U61", "vIPIDevol", T::Dec2, 1, 15, 1, "Valor do IPI Devolvido"};

struct TLeiauteObs {
  std::string_view grupo;
  TobsItem TDetCollectionItem::*origem;
  std::string_view idXCampo;
  TCampo xTexto;
};
constexpr TLeiauteObs kObsItem[] = {
    {"obsCont", &TDetCollectionItem::obsCont, "VA03", {"VA04", "xTexto", T::Texto, 1, 60, 1, "Conteúdo do Campo"}},
    {"obsFisco", &TDetCollectionItem::obsFisco, "VA06", {"VA07", "xTexto", T::Texto, 1, 60, 1, "Conteúdo do Campo"}},
};

constexpr struct {
  TCampo cCredPresumido{"I05h", "cCredPresumido", T::Texto, 8, 10, 1,
                        "Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item"};
  TCampo pCredPresumido{"I05i", "pCredPresumido", T::Taxa, 0, 0, 1, "Percentual do Crédito Presumido"};
  TCampo vCredPresumido{"I05j", "vCredPresumido", T::Dec2, 1, 15, 1, "Valor do Crédito Presumido"};
} kGCred;
constexpr int kMaximoGCred = 4;

}  // namespace

bool TNFeXmlWriter::GeraGruposClassicos() const {
  const TIde& ide = nfe_->ide;
  const bool creditoDebito =
      (ide.finNFe == TvknFinalidadeNFe::fnCredito || ide.finNFe == TvknFinalidadeNFe::fnDebito) &&
      ide.tpNFCredito != TtpNFCredito::tcRetorno;
  return !creditoDebito && ide.gCompraGov.tpOperGov != TtpOperGov::togRecebimentoPag;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarIPI(int Indice) {
  TIPI& ipi = nfe_->det[Indice]->imposto.IPI;
  if (nfe_->ide.mod != 55) return nullptr;
  const bool tributado = IPITributado(ipi.CST);
  if (!tributado && !Opcoes().GerarTagIPIparaNaoTributado) return nullptr;
  const bool temValor = ipi.vBC != Currency() || ipi.qUnid != Currency() || ipi.vUnid != Currency() ||
                        ipi.pIPI != Currency() || ipi.vIPI != Currency();
  if (ipi.cEnq.empty() && ipi.CST == TvknCSTIpi::ipi00 && !temValor) return nullptr;

  std::unique_ptr<TVozuXmlNode> no = CreateElement("IPI");
  if (nfe_->infNFe.versao < 4.00) no->AppendChild(Campo(*this, kIPI.clEnq, ipi.clEnq));
  no->AppendChild(Campo(*this, kIPI.CNPJProd, ipi.CNPJProd));
  no->AppendChild(Campo(*this, kIPI.cSelo, ipi.cSelo));
  no->AppendChild(Campo(*this, kIPI.qSelo, ipi.qSelo));
  // 999 is the legal framing of an item with no particular one.
  if (ipi.cEnq.empty()) ipi.cEnq = "999";
  no->AppendChild(Campo(*this, kIPI.cEnq, ipi.cEnq));

  const std::string cst = nfeConv::CSTIPIToStr(ipi.CST);
  if (tributado) {
    const bool porQuantidade = Positivo(ipi.qUnid + ipi.vUnid);
    if (Positivo(ipi.vBC + ipi.pIPI) && porQuantidade)
      AdicionarAlerta("O07", "IPITrib", "IPI Tributável",
                      "As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>");
    TVozuXmlNode* trib = no->AppendChild(CreateElement("IPITrib"));
    trib->AppendChild(Campo(*this, kIPI.CST, cst));
    if (porQuantidade) {
      trib->AppendChild(Campo(*this, kIPI.qUnid, ipi.qUnid));
      trib->AppendChild(Campo(*this, kIPI.vUnid, ipi.vUnid));
    } else {
      trib->AppendChild(Campo(*this, kIPI.vBC, ipi.vBC));
      trib->AppendChild(Campo(*this, kIPI.pIPI, ipi.pIPI));
    }
    trib->AppendChild(Campo(*this, kIPI.vIPI, ipi.vIPI));
  } else {
    no->AppendChild(CreateElement("IPINT"))->AppendChild(Campo(*this, kIPI.CST, cst));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarII(int Indice) {
  const TDetCollectionItem& item = *nfe_->det[Indice];
  const TII& ii = item.imposto.II;
  const bool importacao = !item.prod.CFOP.empty() && item.prod.CFOP.front() == '3';
  if (!Positivo(ii.vBC) && !Positivo(ii.vDespAdu) && !Positivo(ii.vII) && !Positivo(ii.vIOF) && !importacao)
    return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("II");
  no->AppendChild(Campo(*this, kII.vBC, ii.vBC));
  no->AppendChild(Campo(*this, kII.vDespAdu, ii.vDespAdu));
  no->AppendChild(Campo(*this, kII.vII, ii.vII));
  no->AppendChild(Campo(*this, kII.vIOF, ii.vIOF));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarPIS(int Indice) {
  const TPIS& p = nfe_->det[Indice]->imposto.PIS;
  return GerarPISCOFINS(*this, kPIS, {dfeConv::CSTPISToStr(p.CST), p.vBC, p.pPIS, p.vPIS, p.qBCProd, p.vAliqProd});
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarPISST(int Indice) {
  const TPISST& p = nfe_->det[Indice]->imposto.PISST;
  return GerarST(*this, kPISST,
                 {p.vBC, p.pPIS, p.qBCProd, p.vAliqProd, p.vPIS, nfeConv::IndSomaPISSTToStr(p.indSomaPISST)});
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarCOFINS(int Indice) {
  const TCOFINS& c = nfe_->det[Indice]->imposto.COFINS;
  return GerarPISCOFINS(*this, kCOFINS,
                        {dfeConv::CSTCOFINSToStr(c.CST), c.vBC, c.pCOFINS, c.vCOFINS, c.qBCProd, c.vAliqProd});
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarCOFINSST(int Indice) {
  const TCOFINSST& c = nfe_->det[Indice]->imposto.COFINSST;
  return GerarST(*this, kCOFINSST,
                 {c.vBC, c.pCOFINS, c.qBCProd, c.vAliqProd, c.vCOFINS,
                  nfeConv::IndSomaCOFINSSTToStr(c.indSomaCOFINSST)});
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarISSQN(int Indice) {
  const TISSQN& iss = nfe_->det[Indice]->imposto.ISSQN;
  const double versao = nfe_->infNFe.versao;
  if (!Positivo(iss.vBC) && !Positivo(iss.vAliq) && !Positivo(iss.vISSQN) && iss.cMunFG <= 0 &&
      iss.cListServ.empty())
    return nullptr;

  std::unique_ptr<TVozuXmlNode> no = CreateElement("ISSQN");
  no->AppendChild(Campo(*this, kISSQN.vBC, iss.vBC));
  no->AppendChild(Campo(*this, kISSQN.vAliq, iss.vAliq));
  no->AppendChild(Campo(*this, kISSQN.vISSQN, iss.vISSQN));
  no->AppendChild(Campo(*this, kISSQN.cMunFG, iss.cMunFG));
  if (!CodigoMunicipioValido(iss.cMunFG))
    AdicionarAlerta(kISSQN.cMunFG.id, kISSQN.cMunFG.tag, kISSQN.cMunFG.descricao, err_msg_invalido);

  const TCampo& campoLista = versao >= 3.10 ? kISSQN.cListServ310 : kISSQN.cListServ;
  no->AppendChild(Campo(*this, campoLista, iss.cListServ));
  if (Opcoes().ValidarListaServicos && !iss.cListServ.empty()) {
    // "14.01" is looked up as item 1401.
    const std::string& lista = iss.cListServ;
    const std::string codigo =
        versao >= 3.10 ? lista.substr(0, 2) + (lista.size() > 3 ? lista.substr(3, 2) : std::string()) : lista;
    if (!ItemListaServicoValido(vero::rtl::StrToIntDef(codigo, 0)))
      AdicionarAlerta(campoLista.id, campoLista.tag, campoLista.descricao, err_msg_invalido);
  }

  if (versao >= 2.00 && versao < 3.00)
    no->AppendChild(Campo(*this, kISSQN.cSitTrib, nfeConv::ISSQNcSitTribToStr(iss.cSitTrib)));
  if (versao >= 3.10) {
    no->AppendChild(Campo(*this, kISSQN.vDeducao, iss.vDeducao));
    no->AppendChild(Campo(*this, kISSQN.vOutro, iss.vOutro));
    no->AppendChild(Campo(*this, kISSQN.vDescIncond, iss.vDescIncond));
    no->AppendChild(Campo(*this, kISSQN.vDescCond, iss.vDescCond));
    no->AppendChild(Campo(*this, kISSQN.vISSRet, iss.vISSRet));
    no->AppendChild(Campo(*this, kISSQN.indISS, nfeConv::IndISSToStr(iss.indISS)));
    no->AppendChild(Campo(*this, kISSQN.cServico, iss.cServico));
    no->AppendChild(Campo(*this, kISSQN.cMun, iss.cMun));
    no->AppendChild(Campo(*this, kISSQN.cPais, iss.cPais));
    no->AppendChild(Campo(*this, kISSQN.nProcesso, iss.nProcesso));
    no->AppendChild(Campo(*this, kISSQN.indIncentivo, dfeConv::indIncentivoToStr(iss.indIncentivo)));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarICMSUFDest(int Indice) {
  const TICMSUFDest& u = nfe_->det[Indice]->imposto.ICMSUFDest;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ICMSUFDest");
  no->AppendChild(Campo(*this, kICMSUFDest.vBCUFDest, u.vBCUFDest));
  if (nfe_->infNFe.versao >= 4.00) no->AppendChild(Campo(*this, kICMSUFDest.vBCFCPUFDest, u.vBCFCPUFDest));
  no->AppendChild(Campo(*this, kICMSUFDest.pFCPUFDest, u.pFCPUFDest));
  no->AppendChild(Campo(*this, kICMSUFDest.pICMSUFDest, u.pICMSUFDest));
  no->AppendChild(Campo(*this, kICMSUFDest.pICMSInter, u.pICMSInter));
  no->AppendChild(Campo(*this, kICMSUFDest.pICMSInterPart, u.pICMSInterPart));
  no->AppendChild(Campo(*this, kICMSUFDest.vFCPUFDest, u.vFCPUFDest));
  no->AppendChild(Campo(*this, kICMSUFDest.vICMSUFDest, u.vICMSUFDest));
  no->AppendChild(Campo(*this, kICMSUFDest.vICMSUFRemet, u.vICMSUFRemet));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarImpostoDevol(int Indice) {
  const TDetCollectionItem& item = *nfe_->det[Indice];
  std::unique_ptr<TVozuXmlNode> no = CreateElement("impostoDevol");
  no->AppendChild(Campo(*this, kPDevol, item.pDevol));
  no->AppendChild(CreateElement("IPI"))->AppendChild(Campo(*this, kVIPIDevol, item.vIPIDevol));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarObsItem(int Indice) {
  const TDetCollectionItem& item = *nfe_->det[Indice];
  if (item.obsCont.xTexto.empty() && item.obsFisco.xTexto.empty()) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("obsItem");
  for (const TLeiauteObs& l : kObsItem) {
    const TobsItem& obs = item.*l.origem;
    if (obs.xTexto.empty()) continue;
    TVozuXmlNode* filho = no->AppendChild(CreateElement(l.grupo));
    filho->SetAttribute("xCampo", obs.xCampo);
    escrita::AlertarXCampo(*this, l.idXCampo, obs.xCampo);
    filho->AppendChild(Campo(*this, l.xTexto, obs.xTexto));
  }
  return no;
}

void TNFeXmlWriter::GerarGCred(int Indice, std::vector<std::unique_ptr<TVozuXmlNode>>& Lista) {
  const TCredPresumidoCollection& creditos = nfe_->det[Indice]->prod.gCred;
  Lista.clear();
  Lista.resize(creditos.Count());
  for (int i = 0; i < creditos.Count(); ++i) {
    const TCredPresumidoCollectionItem& c = *creditos[i];
    std::unique_ptr<TVozuXmlNode> no = CreateElement("gCred");
    no->AppendChild(Campo(*this, kGCred.cCredPresumido, c.cCredPresumido));
    no->AppendChild(Campo(*this, kGCred.pCredPresumido, c.pCredPresumido));
    no->AppendChild(Campo(*this, kGCred.vCredPresumido, c.vCredPresumido));
    Lista[i] = std::move(no);
  }
  AlertarMaximo("I05g", "gCred", creditos.Count(), kMaximoGCred, "Quantidade de Documento Fiscal");
}

}  // namespace vero::documents::nfe
