#include "documents/sat/vknCFeR.h"

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::sat {

namespace {

using F = vero::documents::TFormatoCampo;
using vero::rtl::Trim;

Money Dinheiro(vero::documents::TLeitor& L, const char* ATag) {
  return Money::FromDouble(L.LerCampo(F::fcDecimal2, ATag).AsDouble());
}

using leitura::Atributo;
using leitura::Inteiro;
using leitura::Texto;

template <typename T, typename C>
T Codigo(C AConversor, const std::string& ATexto) {
  bool ok = true;
  return AConversor(ok, ATexto);
}

// A version attribute: the current value when absent.
Money Versao(const std::string& ATexto, Money AAtual) {
  if (ATexto.empty()) return AAtual;
  return Money::FromDouble(vero::foundation::TextoParaFloatDef(ATexto, 0));
}

bool Branco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

namespace leitura {

std::string Texto(vero::documents::TLeitor& L, const char* ATag) { return L.LerCampo(F::fcTexto, ATag).AsString(); }

int32_t Inteiro(vero::documents::TLeitor& L, const char* ATag) { return L.LerCampo(F::fcInteiro, ATag).AsInteger(); }

std::string Atributo(vero::documents::TLeitor& L, const char* ANome) { return L.LerAtributo(ANome).AsString(); }

std::string IdCFe(vero::documents::TLeitor& L) {
  return vero::rtl::StringReplace(vero::rtl::UpperCase(Atributo(L, "Id")), "CFE", "", vero::rtl::rfReplaceAll);
}

vero::rtl::TDateTime DataEmissao(vero::documents::TLeitor& L) {
  return L.LerCampo(F::fcDataCompacta, "dEmi").AsDateTime();
}

vero::rtl::TDateTime HoraEmissao(vero::documents::TLeitor& L) {
  return L.LerCampo(F::fcHoraCompacta, "hEmi").AsDateTime();
}

void LerEnderEmit(vero::documents::TLeitor& L, int ANivel, TenderEmit& AEnder) {
  if (L.LerGrupo(ANivel, "enderEmit").empty()) return;
  AEnder.xLgr = Texto(L, "xLgr");
  AEnder.nro = Texto(L, "nro");
  AEnder.xCpl = Texto(L, "xCpl");
  AEnder.xBairro = Texto(L, "xBairro");
  AEnder.xMun = Texto(L, "xMun");
  AEnder.CEP = Inteiro(L, "CEP");
}

void LerObservacoes(vero::documents::TLeitor& L, int ANivel, TobsFiscoCollection& ALista,
                    TobsFiscoCollection* ACopia) {
  for (int j = 1; !L.LerGrupo(ANivel, "obsFisco", "", j).empty(); ++j) {
    auto& obs = ALista.New();
    obs.xCampo = Atributo(L, "xCampo");
    obs.xTexto = Texto(L, "xTexto");
    if (ACopia) {
      auto& copia = ACopia->New();
      copia = obs;
    }
  }
}

void LerSignature(vero::documents::TLeitor& L, const std::string& ADocumento, TSignature& ASignature) {
  L.SetGrupo(ADocumento);
  ASignature.URI = L.LerAtributo("Reference URI=").AsString();
  ASignature.DigestValue = Texto(L, "DigestValue");
  ASignature.SignatureValue = Texto(L, "SignatureValue");
  ASignature.X509Certificate = Texto(L, "X509Certificate");
}

}  // namespace leitura

std::string NormalizarTags(const std::string& AXML) {
  std::string r;
  r.reserve(AXML.size());
  bool tag = false;
  char aspas = 0;
  for (char c : AXML) {
    if (tag && !aspas && Branco(c)) {
      if (r.back() != ' ') r += ' ';
      continue;
    }
    if (tag && (c == '"' || c == '\'')) aspas = aspas == c ? 0 : (aspas ? aspas : c);
    if (!aspas) {
      if (c == '<') tag = true;
      if (c == '>') tag = false;
    }
    r += c;
  }
  return r;
}

bool TCFeR::LerXml() {
  auto& L = fLeitor;
  auto& cfe = fCFe;
  const std::string texto = NormalizarTags(L.Arquivo());
  L.SetArquivo(texto);
  const char aspas = texto.find("versao='") != std::string::npos ? '\'' : '"';
  if (texto.find("<nserieSAT>") != std::string::npos) cfe.Clear();

  if (!L.LerGrupo(1, "infCFe").empty()) {
    cfe.infCFe.ID = leitura::IdCFe(L);
    cfe.infCFe.versao = Versao(Atributo(L, "versao"), cfe.infCFe.versao);
    cfe.infCFe.versaoSB = vero::rtl::StrToIntDef(Atributo(L, "versaoSB"), cfe.infCFe.versaoSB);
    cfe.infCFe.versaoDadosEnt = Versao(Atributo(L, "versaoDadosEnt"), cfe.infCFe.versaoDadosEnt);
  }
  // The signed document's version gates what is read; application XML,
  // which has none, reads under the version the model already holds.
  const Money V = cfe.infCFe.versao;

  if (!L.LerGrupo(1, "ide").empty()) {
    leitura::LerIde(
        L, cfe.ide,
        [&](Tide& ide) {
          const std::string mod = Texto(L, "mod");
          if (!mod.empty()) ide.mod = vero::rtl::StrToIntDef(mod, ide.mod);
        },
        [&](Tide& ide) { ide.tpAmb = Codigo<cnv::TvknTipoAmbiente>(cnv::StrToTpAmb, Texto(L, "tpAmb")); });
  }

  if (!L.LerGrupo(1, "emit").empty()) {
    auto& e = cfe.Emit;
    // The model's issuer data stay when the text leaves them empty.
    const auto manter = [](std::string& ACampo, const std::string& AValor) {
      if (!Trim(AValor).empty()) ACampo = AValor;
    };
    manter(e.CNPJ, L.LerCNPJCPF());
    manter(e.xNome, Texto(L, "xNome"));
    manter(e.xFant, Texto(L, "xFant"));
    manter(e.IE, Texto(L, "IE"));
    manter(e.IM, Texto(L, "IM"));
    std::string c = Texto(L, "cRegTrib");
    if (!c.empty()) e.cRegTrib = Codigo<cnv::TvknRegTrib>(cnv::StrToRegTrib, c);
    c = Texto(L, "cRegTribISSQN");
    if (!c.empty()) e.cRegTribISSQN = Codigo<cnv::TvknRegTribISSQN>(cnv::StrToRegTribISSQN, c);
    c = Texto(L, "indRatISSQN");
    if (!c.empty()) e.indRatISSQN = Codigo<cnv::TvknindRatISSQN>(cnv::StrToindRatISSQN, c);
    leitura::LerEnderEmit(L, 2, e.EnderEmit);
  }

  if (!L.LerGrupo(1, "dest").empty()) {
    cfe.Dest.CNPJCPF = L.LerCNPJCPF();
    cfe.Dest.xNome = Texto(L, "xNome");
  }

  if (!L.LerGrupo(1, "entrega").empty()) {
    auto& en = cfe.Entrega;
    en.xLgr = Texto(L, "xLgr");
    en.nro = Texto(L, "nro");
    en.xCpl = Texto(L, "xCpl");
    en.xBairro = Texto(L, "xBairro");
    en.xMun = Texto(L, "xMun");
    en.UF = Texto(L, "UF");
  }

  const auto inicio = texto.find("<det nItem=");
  if (inicio != std::string::npos) {
    const auto fim = texto.find("<total", inicio);
    LerDet(texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio), aspas, V);
    L.SetArquivo(texto);
  }

  if (!L.LerGrupo(1, "total").empty()) {
    auto& t = cfe.Total;
    t.vCFe = Dinheiro(L, "vCFe");
    t.vCFeLei12741 = Dinheiro(L, "vCFeLei12741");
    if (!L.LerGrupo(2, "ICMSTot").empty()) {
      auto& i = t.ICMSTot;
      i.vICMS = Dinheiro(L, "vICMS");
      i.vProd = Dinheiro(L, "vProd");
      i.vDesc = Dinheiro(L, "vDesc");
      i.vPIS = Dinheiro(L, "vPIS");
      i.vCOFINS = Dinheiro(L, "vCOFINS");
      i.vPISST = Dinheiro(L, "vPISST");
      i.vCOFINSST = Dinheiro(L, "vCOFINSST");
      i.vOutro = Dinheiro(L, "vOutro");
    }
    if (!L.LerGrupo(2, "ISSQNtot").empty()) {
      auto& s = t.ISSQNtot;
      s.vBC = Dinheiro(L, "vBC");
      s.vISS = Dinheiro(L, "vISS");
      s.vPIS = Dinheiro(L, "vPIS");
      s.vCOFINS = Dinheiro(L, "vCOFINS");
      s.vPISST = Dinheiro(L, "vPISST");
      s.vCOFINSST = Dinheiro(L, "vCOFINSST");
    }
    if (!L.LerGrupo(2, "DescAcrEntr").empty()) {
      t.DescAcrEntr.vDescSubtot = Dinheiro(L, "vDescSubtot");
      t.DescAcrEntr.vAcresSubtot = Dinheiro(L, "vAcresSubtot");
    }
  }

  if (!L.LerGrupo(1, "pgto").empty()) {
    cfe.Pagto.vTroco = Dinheiro(L, "vTroco");
    for (int j = 1; !L.LerGrupo(2, "MP", "", j).empty(); ++j) {
      auto& mp = cfe.Pagto.New();
      mp.cMP = Codigo<cnv::TvknCodigoMP>(cnv::StrToCodigoMP, Texto(L, "cMP"));
      mp.vMP = Dinheiro(L, "vMP");
      mp.cAdmC = Inteiro(L, "cAdmC");
      if (V >= Money::FromRaw(900)) mp.cAut = Texto(L, "cAut");
    }
  }

  if (!L.LerGrupo(1, "infAdic").empty()) {
    cfe.InfAdic.infCpl = Texto(L, "infCpl");
    if (V <= Money::FromRaw(700)) leitura::LerObservacoes(L, 2, cfe.InfAdic.obsFisco, &cfe.obsFisco);
  }
  if (V >= Money::FromRaw(800)) leitura::LerObservacoes(L, 1, cfe.obsFisco, nullptr);

  leitura::LerSignature(L, texto, cfe.Signature);
  return true;
}

void TCFeR::LerDet(const std::string& AItens, char AAspas, Money V) {
  auto& L = fLeitor;
  std::string resto = AItens;
  for (auto p = resto.find("<det nItem="); p != std::string::npos; p = resto.find("<det nItem=")) {
    const auto fimDet = resto.find("</det>", p);
    const std::string item = resto.substr(p, fimDet == std::string::npos ? std::string::npos : fimDet + 6 - p);
    L.SetArquivo("Item " + item);

    const auto a1 = item.find(AAspas, item.find("nItem=") + 6);
    const auto a2 = a1 == std::string::npos ? std::string::npos : item.find(AAspas, a1 + 1);
    const std::string numero =
        a1 == std::string::npos ? std::string() : item.substr(a1 + 1, a2 == std::string::npos ? 0 : a2 - a1 - 1);
    const int32_t nItem = vero::rtl::StrToInt(numero);

    resto.erase(p, item.size());
    const std::string q(1, AAspas);
    L.LerGrupo(1, "det nItem=" + q + numero + q, "det");
    auto& det = fCFe.Det.New();
    det.nItem = nItem;
    det.infAdProd = Texto(L, "infAdProd");

    auto& p2 = det.Prod;
    if (!L.LerGrupo(2, "prod").empty()) {
      p2.cProd = Texto(L, "cProd");
      p2.cEAN = Texto(L, "cEAN");
      p2.xProd = Texto(L, "xProd");
      p2.NCM = Texto(L, "NCM");
      if (V >= Money::FromRaw(800)) p2.CEST = Texto(L, "CEST");
      p2.CFOP = Texto(L, "CFOP");
      p2.uCom = Texto(L, "uCom");
      p2.qCom = L.LerCampo(F::fcDecimal4, "qCom").AsDouble();
      p2.vUnCom = L.LerCampo(F::fcDecimal4, "vUnCom").AsDouble();
      p2.vProd = Dinheiro(L, "vProd");
      p2.indRegra = Codigo<cnv::TvknindRegra>(cnv::StrToindRegra, Texto(L, "indRegra"));
      p2.Combustivel = p2.indRegra == cnv::TvknindRegra::irTruncamento;
      p2.vDesc = Dinheiro(L, "vDesc");
      p2.vOutro = Dinheiro(L, "vOutro");
      p2.vItem = Dinheiro(L, "vItem");
      p2.vRatDesc = Dinheiro(L, "vRatDesc");
      p2.vRatAcr = Dinheiro(L, "vRatAcr");
      // Read before the observations move the current group.
      p2.cANP = Inteiro(L, "cANP");
      for (int j = 1; !L.LerGrupo(3, "obsFiscoDet", "", j).empty(); ++j) {
        auto& obs = p2.obsFiscoDet.New();
        obs.xCampoDet = Atributo(L, "xCampoDet");
        obs.xTextoDet = Texto(L, "xTextoDet");
      }
    }

    auto& imp = det.Imposto;
    if (!L.LerGrupo(2, "imposto").empty()) {
      imp.vItem12741 = Dinheiro(L, "vItem12741");
      if (!L.LerGrupo(3, "ICMS").empty()) {
        imp.ICMS.orig = Codigo<cnv::TvknOrigemMercadoria>(cnv::StrToOrig, Texto(L, "Orig"));
        imp.ICMS.CST = Codigo<cnv::TvknCSTIcms>(cnv::StrToICMSCST, Texto(L, "CST"));
        imp.ICMS.CSOSN = Codigo<cnv::TvknCSOSNIcms>(cnv::StrToCSOSN, Texto(L, "CSOSN"));
        imp.ICMS.pICMS = Dinheiro(L, "pICMS");
        imp.ICMS.vICMS = Dinheiro(L, "vICMS");
      }
      if (!L.LerGrupo(3, "PIS").empty()) {
        imp.PIS.CST = Codigo<cnv::TvknCstPis>(cnv::StrToPISCST, Texto(L, "CST"));
        imp.PIS.vBC = Dinheiro(L, "vBC");
        imp.PIS.pPIS = Dinheiro(L, "pPIS");
        imp.PIS.vPIS = Dinheiro(L, "vPIS");
        imp.PIS.qBCProd = Dinheiro(L, "qBCProd");
        imp.PIS.vAliqProd = Dinheiro(L, "vAliqProd");
      }
      if (!L.LerGrupo(3, "PISST").empty()) {
        imp.PISST.vBC = Dinheiro(L, "vBC");
        imp.PISST.pPIS = Dinheiro(L, "pPIS");
        imp.PISST.qBCProd = Dinheiro(L, "qBCProd");
        imp.PISST.vAliqProd = Dinheiro(L, "vAliqProd");
        imp.PISST.vPIS = Dinheiro(L, "vPIS");
      }
      if (!L.LerGrupo(3, "COFINS").empty()) {
        imp.COFINS.CST = Codigo<cnv::TvknCstCofins>(cnv::StrToCOFINSCST, Texto(L, "CST"));
        imp.COFINS.vBC = Dinheiro(L, "vBC");
        imp.COFINS.pCOFINS = Dinheiro(L, "pCOFINS");
        imp.COFINS.qBCProd = Dinheiro(L, "qBCProd");
        imp.COFINS.vAliqProd = Dinheiro(L, "vAliqProd");
        imp.COFINS.vCOFINS = Dinheiro(L, "vCOFINS");
      }
      if (!L.LerGrupo(3, "COFINSST").empty()) {
        imp.COFINSST.vBC = Dinheiro(L, "vBC");
        imp.COFINSST.pCOFINS = Dinheiro(L, "pCOFINS");
        imp.COFINSST.qBCProd = Dinheiro(L, "qBCProd");
        imp.COFINSST.vAliqProd = Dinheiro(L, "vAliqProd");
        imp.COFINSST.vCOFINS = Dinheiro(L, "vCOFINS");
      }
      if (!L.LerGrupo(3, "ISSQN").empty()) {
        auto& i = imp.ISSQN;
        i.vDeducISSQN = Dinheiro(L, "vDeducISSQN");
        i.vBC = Dinheiro(L, "vBC");
        i.vAliq = Dinheiro(L, "vAliq");
        i.vISSQN = Dinheiro(L, "vISSQN");
        i.cMunFG = Inteiro(L, "cMunFG");
        i.cListServ = Texto(L, "cListServ");
        i.cServTribMun = Texto(L, "cServTribMun");
        i.cNatOp = Inteiro(L, "cNatOp");
        i.indIncFisc = Codigo<cnv::TvknindIncentivo>(cnv::StrToIndIncentivo, Texto(L, "indIncFisc"));
      }
    }
  }
}

}  // namespace vero::documents::sat
