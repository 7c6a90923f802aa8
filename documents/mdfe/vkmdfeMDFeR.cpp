#include "documents/mdfe/vkmdfeMDFeR.h"

#include <cmath>
#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/CamposLeitor.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::mdfe {

namespace {

using F = vero::documents::TFormatoCampo;
using vero::documents::TLeitor;
using vero::documents::TVariant;
using vero::rtl::TDateTime;
namespace conv = vero::documents::vknConversao;
namespace mc = vero::documents::vkmdfeConversaoMDFe;

// The typed readings of the reader's current group.
class Campos : public vero::documents::TCamposLeitor {
 public:
  using TCamposLeitor::TCamposLeitor;

  // The whole text as a number, not its digits: a text that is not a whole
  // number reads as 0, as the XML reader has it.
  int InteiroEstrito(std::string_view tag) { return vero::rtl::StrToIntDef(vero::rtl::Trim(Texto(tag)), 0); }
  std::string CNPJCPF() { return L_.LerCNPJCPF(); }
};

TIndicador SimSeUm(const std::string& texto) { return texto == "1" ? TIndicador::tiSim : TIndicador::tiNao; }

// A vehicle's own UF: with an owner group in the vehicle, the owner's UF
// would be found first, so only a UF right after the body type counts;
// otherwise the field keeps its value.
void UFDoVeiculo(TLeitor& L, std::string& uf) {
  const std::string& g = L.Grupo();
  if (g.find("<prop>") == std::string::npos) {
    uf = Campos(L).Texto("UF");
    return;
  }
  const auto p = g.find("</tpCar>");
  if (p == std::string::npos) return;
  const size_t depois = p + 8;
  if (g.compare(depois, 4, "<UF>") == 0) uf = g.substr(depois + 4, 2);
}

void LerProp(TLeitor& L, int nivel, Tprop& p) {
  if (!Grupo(L, nivel, "prop")) return;
  Campos c(L);
  p.CNPJCPF = c.CNPJCPF();
  p.RNTRC = c.Texto("RNTRC");
  p.xNome = c.Texto("xNome");
  p.IE = c.Texto("IE");
  p.UF = c.Texto("UF");
  p.tpProp = c.Codigo<&conv::StrToTpProp>("tpProp");
}

// A transport unit's own qtdRat: its cargo units carry one too, so only a
// qtdRat after the last cargo unit counts; kept to 4 places.
double QtdRatTransporte(const std::string& grupo) {
  const auto fimCarga = grupo.rfind("</infUnidCarga>");
  const auto abre = grupo.rfind("<qtdRat>");
  const auto fecha = grupo.rfind("</qtdRat>");
  if (fecha == std::string::npos || (fimCarga != std::string::npos && fecha < fimCarga)) return 0;
  if (abre == std::string::npos || abre + 8 > fecha) return 0;
  const double v = NumeroOu(grupo.substr(abre + 8, fecha - abre - 8), 0);
  // Halves to even, as the default rounding mode does.
  return std::nearbyint(v * 10000) / 10000;
}

void LerLacresNivel(TLeitor& L, int nivel, std::string_view tag, TlacresCollection& lista) {
  Lista(L, nivel, tag, lista, [&](TlacresCollectionItem& i) { i.nLacre = Campos(L).Texto("nLacre"); });
}

// The transport units of one document, level 4 under the city.
void LerUnidades(TLeitor& L, TinfUnidTranspCTeCollection& lista) {
  Lista(L, 4, "infUnidTransp", lista, [&](TinfUnidTranspCollectionItem& u) {
    Campos c(L);
    u.tpUnidTransp = c.Codigo<&conv::StrToUnidTransp>("tpUnidTransp");
    u.idUnidTransp = c.Texto("idUnidTransp");
    u.qtdRat = QtdRatTransporte(L.Grupo());
    LerLacresNivel(L, 5, "lacUnidTransp", u.lacUnidTransp);
    Lista(L, 5, "infUnidCarga", u.infUnidCarga, [&](TinfUnidCargaCollectionItem& k) {
      Campos cc(L);
      k.tpUnidCarga = cc.Codigo<&conv::StrToUnidCarga>("tpUnidCarga");
      k.idUnidCarga = cc.Texto("idUnidCarga");
      k.qtdRat = cc.Decimal("qtdRat");
      LerLacresNivel(L, 6, "lacUnidCarga", k.lacUnidCarga);
    });
  });
}

void LerPeri(TLeitor& L, TPeriCTeCollection& lista) {
  Lista(L, 4, "peri", lista, [&](TPeriCollectionItem& p) {
    Campos c(L);
    p.nONU = c.Texto("nONU");
    p.xNomeAE = c.Texto("xNomeAE");
    p.xClaRisco = c.Texto("xClaRisco");
    p.grEmb = c.Texto("grEmb");
    p.qTotProd = c.Texto("qTotProd");
    p.qVolTipo = c.Texto("qVolTipo");
  });
}

}  // namespace

bool TMDFeR::Versao300() const { return fMDFe.infMDFe.versao >= 3; }

bool TMDFeR::LerXml() {
  fLeitor.SetGrupo(fLeitor.Arquivo());

  fMDFe.infMDFe.Id = fLeitor.LerAtributo("Id=", "infMDFe").AsString();
  if (vero::foundation::OnlyNumber(fMDFe.infMDFe.Id).empty())
    throw vero::rtl::Exception("Não encontrei o atributo: Id");

  fMDFe.infMDFe.versao = NumeroOu(fLeitor.LerAtributo("versao=", "infMDFe").AsString(), -1);
  if (fMDFe.infMDFe.versao == -1) throw vero::rtl::Exception("Não encontrei o atributo: versao");

  LerIde();
  LerEmit();
  LerInfModal();
  LerInfDoc();
  if (Versao300()) {
    LerSeg();
    LerProdPred();
  }
  LerTot();
  LerLacres();
  LerAutXML();
  LerInfAdic();
  LerInfRespTec();
  LerSignature();
  LerInfMDFeSupl();
  LerProtMDFe();
  return true;
}

// ---- identification and issuer ----

void TMDFeR::LerIde() {
  if (!Grupo(fLeitor, 1, "ide")) return;
  Campos c(fLeitor);
  TIde& i = fMDFe.ide;
  i.cUF = c.Inteiro("cUF");
  i.tpAmb = c.Codigo<&conv::StrToTpAmb>("tpAmb");
  i.tpEmit = c.Codigo<&mc::StrToTpEmitente>("tpEmit");
  if (Versao300()) i.tpTransp = c.Codigo<&mc::StrToTransportador>("tpTransp");
  i.mod = c.Texto("mod");
  i.serie = c.Inteiro("serie");
  i.nMDF = c.Inteiro("nMDF");
  i.cMDF = c.InteiroEstrito("cMDF");
  i.cDV = c.Inteiro("cDV");
  i.modal = c.Codigo<&mc::StrToModalMDFe>("modal");
  i.dhEmi = c.DataHora("dhEmi");
  i.tpEmis = c.Codigo<&conv::StrToTpEmis>("tpEmis");
  i.procEmi = c.Codigo<&conv::StrToProcEmi>("procEmi");
  i.verProc = c.Texto("verProc");
  i.UFIni = c.Texto("UFIni");
  i.UFFim = c.Texto("UFFim");
  i.dhIniViagem = c.DataHora("dhIniViagem");
  if (Versao300()) {
    i.indCanalVerde = SimSeUm(c.Texto("indCanalVerde"));
    i.indCarregaPosterior = SimSeUm(c.Texto("indCarregaPosterior"));
  }
  Lista(fLeitor, 2, "infMunCarrega", i.infMunCarrega, [&](TinfMunCarregaCollectionItem& m) {
    m.cMunCarrega = c.Inteiro("cMunCarrega");
    m.xMunCarrega = c.Texto("xMunCarrega");
  });
  Lista(fLeitor, 2, "infPercurso", i.infPercurso,
        [&](TinfPercursoCollectionItem& p) { p.UFPer = c.Texto("UFPer"); });
}

void TMDFeR::LerEmit() {
  if (!Grupo(fLeitor, 1, "emit")) return;
  Campos c(fLeitor);
  Temit& e = fMDFe.emit;
  e.CNPJCPF = c.CNPJCPF();
  e.IE = c.Texto("IE");
  e.xNome = c.Texto("xNome");
  e.xFant = c.Texto("xFant");
  if (!Grupo(fLeitor, 2, "enderEmit")) return;
  TenderEmit& d = e.enderEmit;
  d.xLgr = c.Texto("xLgr");
  d.nro = c.Texto("nro");
  d.xCpl = c.Texto("xCpl");
  d.xBairro = c.Texto("xBairro");
  d.cMun = c.Inteiro("cMun");
  d.xMun = c.Texto("xMun");
  d.CEP = c.Inteiro("CEP");
  d.UF = c.Texto("UF");
  d.fone = c.Texto("fone");
  d.email = c.Texto("email");
}

// ---- modals ----

void TMDFeR::LerInfModal() {
  if (!Grupo(fLeitor, 1, "infModal")) return;
  LerRodo();
  LerAereo();
  LerAquav();
  LerFerrov();
}

void TMDFeR::LerRodo() {
  if (!Grupo(fLeitor, 2, "rodo")) return;
  Campos c(fLeitor);
  Trodo& r = fMDFe.rodo;
  // The first of each anywhere in the road group, infANTT's included.
  r.RNTRC = c.Texto("RNTRC", "prop");
  r.CIOT = c.Texto("CIOT");
  r.codAgPorto = c.Texto("codAgPorto");
  if (Versao300()) LerInfANTT();
  LerVeicTracao();
  LerVeicReboque();
  if (!Versao300() && Grupo(fLeitor, 3, "valePed")) {
    Lista(fLeitor, 4, "disp", r.valePed.disp, [&](TdispCollectionItem& d) {
      d.CNPJForn = c.Texto("CNPJForn");
      d.CNPJPg = c.Texto("CNPJPg");
      d.nCompra = c.Texto("nCompra");
    });
  }
}

void TMDFeR::LerInfANTT() {
  if (!Grupo(fLeitor, 3, "infANTT")) return;
  Campos c(fLeitor);
  TinfANTT& a = fMDFe.rodo.infANTT;
  a.RNTRC = c.Texto("RNTRC");
  Lista(fLeitor, 4, "infCIOT", a.infCIOT, [&](TinfCIOTCollectionItem& i) {
    i.CIOT = c.Texto("CIOT");
    i.CNPJCPF = c.CNPJCPF();
  });
  if (Grupo(fLeitor, 4, "valePed")) {
    a.valePed.categCombVeic = c.Codigo<&mc::StrToCategCombVeic>("categCombVeic");
    Lista(fLeitor, 5, "disp", a.valePed.disp, [&](TdispCollectionItem& d) {
      d.CNPJForn = c.Texto("CNPJForn");
      d.CNPJPg = c.Texto("CNPJPg");
      if (d.CNPJPg.empty()) d.CNPJPg = c.Texto("CPFPg");
      d.nCompra = c.Texto("nCompra");
      d.vValePed = c.Decimal("vValePed");
      d.tpValePed = c.Codigo<&mc::StrToTpValePed>("tpValePed");
    });
  }
  Lista(fLeitor, 4, "infContratante", a.infContratante, [&](TinfContratanteCollectionItem& i) {
    i.xNome = c.Texto("xNome");
    i.idEstrangeiro = c.Texto("idEstrangeiro");
    if (i.idEstrangeiro.empty()) i.CNPJCPF = c.CNPJCPF();
    i.infContrato.NroContrato = c.Texto("NroContrato");
    i.infContrato.vContratoGlobal = c.Decimal("vContratoGlobal");
  });
  Lista(fLeitor, 4, "infPag", a.infPag, [&](TinfPagCollectionItem& p) {
    p.xNome = c.Texto("xNome");
    p.idEstrangeiro = c.Texto("idEstrangeiro");
    if (p.idEstrangeiro.empty()) p.CNPJCPF = c.CNPJCPF();
    p.vContrato = c.Decimal("vContrato");
    p.indAltoDesemp = c.Codigo<&mc::StrToIndAltoDesemp>("indAltoDesemp");
    p.indPag = c.Codigo<&mc::StrToIndPagMDFe>("indPag");
    p.vAdiant = c.Decimal("vAdiant");
    if (const std::string a2 = c.Texto("indAntecipaAdiant"); !a2.empty()) {
      bool ok = false;
      p.indAntecipaAdiant = conv::StrToIndicadorFlag(ok, a2);
    }
    p.tpAntecip = c.Codigo<&mc::StrToTpAntecip>("tpAntecip");
    // The infPag group stays at level 4 while its children are cut out.
    Lista(fLeitor, 5, "Comp", p.Comp, [&](TCompCollectionItem& k) {
      k.tpComp = c.Codigo<&mc::StrToTpCompMDFe>("tpComp");
      k.vComp = c.Decimal("vComp");
      k.xComp = c.Texto("xComp");
    });
    if (p.indPag == mc::TIndPag::ipPrazo) {
      Lista(fLeitor, 5, "infPrazo", p.infPrazo, [&](TInfPrazoCollectionItem& k) {
        k.nParcela = c.Inteiro("nParcela");
        k.dVenc = c.Data("dVenc");
        k.vParcela = c.Decimal("vParcela");
      });
    }
    if (Grupo(fLeitor, 5, "infBanc")) {
      p.infBanc.PIX = c.Texto("PIX");
      if (p.infBanc.PIX.empty()) {
        p.infBanc.CNPJIPEF = c.Texto("CNPJIPEF");
        if (p.infBanc.CNPJIPEF.empty()) {
          p.infBanc.codBanco = c.Texto("codBanco");
          p.infBanc.codAgencia = c.Texto("codAgencia");
        }
      }
    }
  });
}

void TMDFeR::LerVeicTracao() {
  if (!Grupo(fLeitor, 3, "veicTracao") && !Grupo(fLeitor, 3, "veicPrincipal")) return;
  Campos c(fLeitor);
  TveicTracao& v = fMDFe.rodo.veicTracao;
  v.cInt = c.Texto("cInt");
  v.placa = c.Texto("placa");
  v.RENAVAM = c.Texto("RENAVAM");
  v.tara = c.Inteiro("tara");
  v.capKG = c.Inteiro("capKG");
  v.capM3 = c.Inteiro("capM3");
  v.tpRod = c.Codigo<&conv::StrToTpRodado>("tpRod");
  v.tpCar = c.Codigo<&conv::StrToTpCarroceria>("tpCar");
  UFDoVeiculo(fLeitor, v.UF);
  LerProp(fLeitor, 4, v.prop);
  Lista(fLeitor, 4, "condutor", v.condutor, [&](TcondutorCollectionItem& k) {
    k.xNome = c.Texto("xNome");
    k.CPF = c.Texto("CPF");
  });
}

void TMDFeR::LerVeicReboque() {
  Lista(fLeitor, 3, "veicReboque", fMDFe.rodo.veicReboque, [&](TveicReboqueCollectionItem& v) {
    Campos c(fLeitor);
    v.cInt = c.Texto("cInt");
    v.placa = c.Texto("placa");
    v.RENAVAM = c.Texto("RENAVAM");
    v.tara = c.Inteiro("tara");
    v.capKG = c.Inteiro("capKG");
    v.capM3 = c.Inteiro("capM3");
    v.tpCar = c.Codigo<&conv::StrToTpCarroceria>("tpCar");
    UFDoVeiculo(fLeitor, v.UF);
    LerProp(fLeitor, 4, v.prop);
  });
}

void TMDFeR::LerAereo() {
  if (!Grupo(fLeitor, 2, "aereo")) return;
  Campos c(fLeitor);
  Taereo& a = fMDFe.aereo;
  a.nac = c.Texto("nac");
  a.matr = c.Texto("matr");
  a.nVoo = c.Texto("nVoo");
  a.cAerEmb = c.Texto("cAerEmb");
  a.cAerDes = c.Texto("cAerDes");
  a.dVoo = c.Data("dVoo");
}

void TMDFeR::LerAquav() {
  if (!Grupo(fLeitor, 2, "aquav")) return;
  Campos c(fLeitor);
  Taquav& a = fMDFe.aquav;
  a.CNPJAgeNav = c.Texto("CNPJAgeNav");
  a.irin = c.Texto("irin");
  a.tpEmb = c.Texto("tpEmb");
  a.cEmbar = c.Texto("cEmbar");
  a.xEmbar = c.Texto("xEmbar");
  a.nViag = c.Texto("nViag");
  a.cPrtEmb = c.Texto("cPrtEmb");
  a.cPrtDest = c.Texto("cPrtDest");
  a.prtTrans = c.Texto("prtTrans");
  a.tpNav = c.Codigo<&conv::StrToTpNavegacao>("tpNav");
  Lista(fLeitor, 3, "infTermCarreg", a.infTermCarreg, [&](TinfTermCarregCollectionItem& i) {
    i.cTermCarreg = c.Texto("cTermCarreg");
    i.xTermCarreg = c.Texto("xTermCarreg");
  });
  Lista(fLeitor, 3, "infTermDescarreg", a.infTermDescarreg, [&](TinfTermDescarregCollectionItem& i) {
    i.cTermDescarreg = c.Texto("cTermDescarreg");
    i.xTermDescarreg = c.Texto("xTermDescarreg");
  });
  Lista(fLeitor, 3, "infEmbComb", a.infEmbComb, [&](TinfEmbCombCollectionItem& i) {
    i.cEmbComb = c.Texto("cEmbComb");
    i.xBalsa = c.Texto("xBalsa");
  });
  Lista(fLeitor, 3, "infUnidCargaVazia", a.infUnidCargaVazia, [&](TinfUnidCargaVaziaCollectionItem& i) {
    i.idUnidCargaVazia = c.Texto("idUnidCargaVazia");
    i.tpUnidCargaVazia = c.Codigo<&conv::StrToUnidCarga>("tpUnidCargaVazia");
  });
  Lista(fLeitor, 3, "infUnidTranspVazia", a.infUnidTranspVazia, [&](TinfUnidTranspVaziaCollectionItem& i) {
    i.idUnidTranspVazia = c.Texto("idUnidTranspVazia");
    i.tpUnidTranspVazia = c.Codigo<&conv::StrToUnidTransp>("tpUnidTranspVazia");
  });
}

void TMDFeR::LerFerrov() {
  if (!Grupo(fLeitor, 2, "ferrov")) return;
  Campos c(fLeitor);
  Tferrov& f = fMDFe.ferrov;
  if (Grupo(fLeitor, 3, "trem")) {
    f.xPref = c.Texto("xPref");
    f.dhTrem = c.DataHora("dhTrem");
    f.xOri = c.Texto("xOri");
    f.xDest = c.Texto("xDest");
    f.qVag = c.Inteiro("qVag");
  }
  Lista(fLeitor, 3, "vag", f.vag, [&](TvagCollectionItem& v) {
    v.pesoBC = c.Decimal("pesoBC");
    v.pesoR = c.Decimal("pesoR");
    v.tpVag = c.Texto("tpVag");
    v.serie = c.Texto("serie");
    v.nVag = c.Inteiro("nVag");
    v.nSeq = c.Inteiro("nSeq");
    v.TU = c.Decimal("TU");
  });
}

// ---- documents ----

void TMDFeR::LerInfDoc() {
  if (!Grupo(fLeitor, 1, "infDoc")) return;
  const bool v3 = Versao300();
  TLeitor& L = fLeitor;
  Lista(L, 2, "infMunDescarga", fMDFe.infDoc.infMunDescarga, [&](TinfMunDescargaCollectionItem& m) {
    Campos c(L);
    m.cMunDescarga = c.Inteiro("cMunDescarga");
    m.xMunDescarga = c.Texto("xMunDescarga");
    Lista(L, 3, "infCTe", m.infCTe, [&](TinfCTeCollectionItem& d) {
      d.chCTe = c.Texto("chCTe");
      d.SegCodBarra = c.Texto("SegCodBarra");
      if (v3) {
        d.indReentrega = c.Texto("indReentrega");
        d.indPrestacaoParcial = c.Codigo<&conv::StrToIndicadorExFlag>("indPrestacaoParcial");
      }
      LerUnidades(L, d.infUnidTransp);
      if (!v3) return;
      LerPeri(L, d.peri);
      if (Grupo(L, 4, "infEntregaParcial")) {
        d.infEntregaParcial.qtdTotal = c.Decimal("qtdTotal");
        d.infEntregaParcial.qtdParcial = c.Decimal("qtdParcial");
      }
      Lista(L, 4, "infNFePrestParcial", d.infNFePrestParcial,
            [&](TinfNFePrestParcialCollectionItem& n) { n.chNFe = c.Texto("chNFe"); });
    });
    Lista(L, 3, "infCT", m.infCT, [&](TinfCTCollectionItem& d) {
      d.nCT = c.Texto("nCT");
      d.serie = c.Inteiro("serie");
      d.subser = c.Inteiro("subser");
      d.dEmi = c.Data("dEmi");
      d.vCarga = c.Decimal("vCarga");
      LerUnidades(L, d.infUnidTransp);
    });
    Lista(L, 3, "infNFe", m.infNFe, [&](TinfNFeCollectionItem& d) {
      d.chNFe = c.Texto("chNFe");
      d.SegCodBarra = c.Texto("SegCodBarra");
      if (v3) d.indReentrega = c.Texto("indReentrega");
      LerUnidades(L, d.infUnidTransp);
      if (v3) LerPeri(L, d.peri);
    });
    Lista(L, 3, "infNF", m.infNF, [&](TinfNFCollectionItem& d) {
      d.CNPJ = c.Texto("CNPJ");
      d.UF = c.Texto("UF");
      d.nNF = c.InteiroEstrito("nNF");
      d.serie = c.Inteiro("serie");
      d.dEmi = c.Data("dEmi");
      d.vNF = c.Decimal("vNF");
      d.PIN = c.Inteiro("PIN");
      LerUnidades(L, d.infUnidTransp);
    });
    Lista(L, 3, "infMDFeTransp", m.infMDFeTransp, [&](TinfMDFeTranspCollectionItem& d) {
      d.chMDFe = c.Texto("chMDFe");
      if (v3) d.indReentrega = c.Texto("indReentrega");
      LerUnidades(L, d.infUnidTransp);
      if (v3) LerPeri(L, d.peri);
    });
  });
}

// ---- insurance, product, totals and the closing groups ----

void TMDFeR::LerSeg() {
  Campos c(fLeitor);
  Lista(fLeitor, 1, "seg", fMDFe.seg, [&](TSegCollectionItem& s) {
    s.nApol = c.Texto("nApol");
    Lista(fLeitor, 2, "nAver", s.aver, [&](TAverCollectionItem& a) { a.nAver = c.Texto("nAver"); });
    if (Grupo(fLeitor, 2, "infResp")) {
      s.respSeg = c.Codigo<&mc::StrToRspSegMDFe>("respSeg");
      s.CNPJCPF = c.CNPJCPF();
    }
    if (Grupo(fLeitor, 2, "infSeg")) {
      s.xSeg = c.Texto("xSeg");
      s.CNPJ = c.Texto("CNPJ");
    }
  });
}

void TMDFeR::LerProdPred() {
  if (!Grupo(fLeitor, 1, "prodPred")) return;
  Campos c(fLeitor);
  TprodPred& p = fMDFe.prodPred;
  p.tpCarga = c.Codigo<&mc::StrToTpCarga>("tpCarga");
  p.xProd = c.Texto("xProd");
  p.cEAN = c.Texto("cEAN");
  p.NCM = c.Texto("NCM");
  if (!Grupo(fLeitor, 2, "infLotacao")) return;
  const auto local = [&](std::string_view tag, TinfLocal& l) {
    if (!Grupo(fLeitor, 3, tag)) return;
    l.CEP = c.Inteiro("CEP");
    l.latitude = c.Decimal("latitude");
    l.longitude = c.Decimal("longitude");
  };
  local("infLocalCarrega", p.infLocalCarrega);
  local("infLocalDescarrega", p.infLocalDescarrega);
}

void TMDFeR::LerTot() {
  if (!Grupo(fLeitor, 1, "tot")) return;
  Campos c(fLeitor);
  Ttot& t = fMDFe.tot;
  t.qCTe = c.Inteiro("qCTe");
  t.qCT = c.Inteiro("qCT");
  t.qNFe = c.Inteiro("qNFe");
  t.qNF = c.Inteiro("qNF");
  t.qMDFe = c.Inteiro("qMDFe");
  t.vCarga = c.Decimal("vCarga");
  t.cUnid = c.Codigo<&conv::StrToUnidMed>("cUnid");
  t.qCarga = c.Decimal("qCarga");
}

void TMDFeR::LerLacres() { LerLacresNivel(fLeitor, 1, "lacres", fMDFe.lacres); }

void TMDFeR::LerAutXML() {
  Lista(fLeitor, 1, "autXML", fMDFe.autXML,
        [&](TautXMLCollectionItem& a) { a.CNPJCPF = fLeitor.LerCNPJCPF(); });
}

void TMDFeR::LerInfAdic() {
  if (!Grupo(fLeitor, 1, "infAdic")) return;
  Campos c(fLeitor);
  fMDFe.infAdic.infAdFisco = c.Texto("infAdFisco");
  fMDFe.infAdic.infCpl = c.Texto("infCpl");
}

void TMDFeR::LerInfRespTec() {
  if (!Grupo(fLeitor, 1, "infRespTec")) return;
  Campos c(fLeitor);
  TinfRespTec& r = fMDFe.infRespTec;
  r.CNPJ = c.Texto("CNPJ");
  r.xContato = c.Texto("xContato");
  r.email = c.Texto("email");
  r.fone = c.Texto("fone");
  r.idCSRT = c.Inteiro("idCSRT");
  r.hashCSRT = c.Texto("hashCSRT");
}

void TMDFeR::LerSignature() {
  fLeitor.SetGrupo(fLeitor.Arquivo());
  Campos c(fLeitor);
  auto& s = fMDFe.signature;
  s.URI = fLeitor.LerAtributo("URI=", "Reference").AsString();
  s.DigestValue = c.Texto("DigestValue");
  s.SignatureValue = c.Texto("SignatureValue");
  s.X509Certificate = c.Texto("X509Certificate");
}

void TMDFeR::LerInfMDFeSupl() {
  if (!Grupo(fLeitor, 1, "infMDFeSupl")) return;
  std::string q = Campos(fLeitor).Texto("qrCodMDFe");
  if (const auto p = q.find("<![CDATA["); p != std::string::npos) q.erase(p, 9);
  if (const auto p = q.find("]]>"); p != std::string::npos) q.erase(p, 3);
  fMDFe.infMDFeSupl.qrCodMDFe = q;
}

void TMDFeR::LerProtMDFe() {
  if (!Grupo(fLeitor, 1, "protMDFe")) return;
  Campos c(fLeitor);
  auto& p = fMDFe.procMDFe;
  p.tpAmb = VozuDFeConversao::StrToTipoAmbiente(c.Texto("tpAmb"));
  p.verAplic = c.Texto("verAplic");
  p.chDFe = c.Texto("chMDFe");
  p.dhRecbto = c.DataHora("dhRecbto");
  p.nProt = c.Texto("nProt");
  p.digVal = c.Texto("digVal");
  p.cStat = c.Inteiro("cStat");
  p.xMotivo = c.Texto("xMotivo");
  p.cMsg = c.Inteiro("cMsg");
  p.xMsg = c.Texto("xMsg");
}

}  // namespace vero::documents::mdfe
