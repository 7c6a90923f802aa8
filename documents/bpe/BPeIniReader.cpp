#include "documents/bpe/BPeIniReader.h"

#include <span>

#include "documents/bpe/BPeIniCampos.h"
#include "documents/bpe/BPeIniListas.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::bpe {

using vero::rtl::TCustomIniFile;
using namespace ini;

namespace {

constexpr std::string_view kFim = "FIM";

// The items of a list numbered `largura` digits wide: secaoDe(n) names item
// n's section, chave is the key whose absence, or the text FIM, ends the
// list; so does an empty value unless soFim. The list also ends after its
// last number.
template <typename FSecao, typename FItem>
void LerLista(const TCustomIniFile& i, int largura, FSecao secaoDe, std::string_view chave, bool soFim,
              FItem lerItem) {
  const int64_t maior = vero::foundation::MaiorContador(largura);
  for (int64_t n = 1; n <= maior; ++n) {
    const std::string secao = secaoDe(n);
    const std::string valor = i.ReadString(secao, chave, kFim);
    if (valor == kFim || (!soFim && valor.empty())) return;
    lerItem(secao, n);
  }
}

template <typename Item>
void LerListaSimples(const TCustomIniFile& i, TBPeLista<Item>& lista, std::string_view prefixo, int largura,
                     std::string_view chave, Tabela<Item> campos, bool soFim = false) {
  LerLista(
      i, largura, [&](int64_t n) { return Secao(prefixo, n, largura); }, chave, soFim,
      [&](const std::string& secao, int64_t) { LerCamposIni(i, secao, *lista.New(), campos); });
}

// A section that exists is read; one that does not leaves its group alone.
template <typename G>
bool LerSeExiste(const TCustomIniFile& i, const std::string& secao, G& grupo, Tabela<G> campos) {
  if (!i.SectionExists(secao)) return false;
  LerCamposIni(i, secao, grupo, campos);
  return true;
}

// An ICMS section is read only with a CST other than FIM; the CST row is
// read apart for that.
bool LerICMS(const TCustomIniFile& i, const std::string& secao, TImp& imp, Tabela<TImp> campos) {
  const std::string cst = i.ReadString(secao, "CST", kFim);
  if (cst == kFim) return false;
  campos[0].Membro.Atribuir(imp, TVariant(cst));
  LerCamposIni(i, secao, imp, campos.subspan(1));
  return true;
}

// The IBS/CBS family of one group; sufixo names it, sufixoRegular its
// regular-taxation section.
void LerIBSCBS(const TCustomIniFile& i, TIBSCBS& g, const std::string& sufixo, const std::string& sufixoRegular) {
  if (!LerSeExiste(i, "IBSCBS" + sufixo, g, Tabela<TIBSCBS>(kIBSCBSIni))) return;
  TgIBSCBS& v = g.gIBSCBS;
  if (LerSeExiste(i, "gIBSCBS" + sufixo, v, Tabela<TgIBSCBS>(kGIBSCBSIni))) {
    LerSeExiste(i, "gIBSUF" + sufixo, v.gIBSUF, Tabela<TgIBSUFValores>(kGIBSUFIni));
    LerSeExiste(i, "gIBSMun" + sufixo, v.gIBSMun, Tabela<TgIBSMunValores>(kGIBSMunIni));
    LerSeExiste(i, "gCBS" + sufixo, v.gCBS, Tabela<TgCBSValores>(kGCBSIni));
    LerSeExiste(i, "gTribRegular" + sufixoRegular, v.gTribRegular, Tabela<TgTribRegular>(kGTribRegularIni));
    LerSeExiste(i, "gTribCompraGov" + sufixo, v.gTribCompraGov, Tabela<TgTribCompraGov>(kGTribCompraGovIni));
  }
  LerSeExiste(i, "gEstornoCred" + sufixo, g.gEstornoCred, Tabela<TgEstornoCred>(kGEstornoCredIni));
}

}  // namespace

bool TBPeIniReader::LerIni(const std::string& AIniString) {
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIniString, ini);
  TBPe& b = *FBPe;

  b.infBPe.versao =
      vero::foundation::TextoParaFloatDef(ini.ReadString("infBPe", "versao", VersaoBPeToStr(VersaoDF)), 0);
  LerIde(ini);
  LerCamposIni(ini, "emit", b.emit, Tabela<TEmit>(kEmitIni));
  b.ide.cUF = ini.ReadInteger("ide", "cUF", vero::foundation::UFparaCodigoUF(b.emit.enderEmit.UF));

  if (b.ide.tpBPe == TTipoBPe::tbBPeTM)
    LerTM(ini);
  else
    LerBilhete(ini);
  LerSeExiste(ini, "infBPeSupl", b.infBPeSupl, Tabela<TinfBPeSupl>(kInfBPeSuplIni));
  return true;
}

void TBPeIniReader::LerIde(const Ini& i) {
  TIde& ide = FBPe->ide;
  const std::string ambiente = vero::rtl::IntToStr(Ambiente);
  const std::string emissao = vero::rtl::IntToStr(tpEmis);
  for (const TDescricaoCampo<TIde>& c : kIdeIni) {
    if ((c.Ini.Marcas & miSoEscrita) != 0) continue;
    TDescricaoCampo<TIde> linha = c;
    if (linha.Ini.Chaves == "tpAmb") linha.Ini.Padrao = ambiente;
    if (linha.Ini.Chaves == "tpEmis") linha.Ini.Padrao = emissao;
    LerCampoIni(i, "ide", ide, linha);
  }

  // The reduction first: the codes and the referenced documents exist only
  // with a positive one.
  TgCompraGovReduzido& gov = ide.gCompraGov;
  const Tabela<TgCompraGovReduzido> campos(kCompraGovIni);
  LerCampoIni(i, "ide", gov, campos[1]);
  if (gov.pRedutor <= 0) return;
  LerCampoIni(i, "ide", gov, campos[0]);
  LerCampoIni(i, "ide", gov, campos[2]);
  LerListaSimples(i, gov.refDFe, "refDFe", kLarguraRefDFe, "refDFeAnt",
                  Tabela<TrefDFeCollectionItem>(kRefDFeIni), true);
}

void TBPeIniReader::LerBilhete(const Ini& i) {
  TBPe& b = *FBPe;
  LerCamposIni(i, "comp", b.comp, Tabela<TComp>(kCompIni));
  LerCamposIni(i, "Agencia", b.agencia, Tabela<TAgencia>(kAgenciaIni));
  if (!i.ReadString("infBPeSub", "chBPe", "").empty())
    LerCamposIni(i, "infBPeSub", b.infBPeSub, Tabela<TInfBPeSub>(kInfBPeSubIni));
  LerCamposIni(i, "infPassagem", b.infPassagem, Tabela<TInfPassagem>(kInfPassagemIni));
  LerCamposIni(i, "infPassageiro", b.infPassagem.infPassageiro, Tabela<TInfPassageiro>(kInfPassageiroIni));

  const Tabela<TViagem> viagem(kInfViagemIni);
  LerLista(
      i, kLarguraViagem, [](int64_t n) { return Secao("infViagem", n, kLarguraViagem); }, "cPercurso", false,
      [&](const std::string& secao, int64_t) {
        TViagem& v = *b.infViagem.New();
        LerCamposIni(i, secao, v, viagem.first(kViagemSemTravessia));
        if (!i.ReadString(secao, "tpVeiculo", "").empty())
          LerCamposIni(i, secao, v, viagem.subspan(kViagemSemTravessia));
      });

  LerCamposIni(i, "infValorBPe", b.infValorBPe, Tabela<TinfValorBPe>(kInfValorBPeIni));
  LerListaSimples(i, b.infValorBPe.Comp, "Comp", kLarguraComp, "tpComp",
                  Tabela<TCompCollectionItem>(kCompValorIni));

  LerCamposIni(i, "Imp", b.imp, Tabela<TImp>(kImpIni));
  if (LerICMS(i, "ICMS", b.imp, Tabela<TImp>(kICMSIni)) &&
      vero::foundation::TextoParaFloatDef(i.ReadString("ICMSUFFim", "pICMSInterPart", "0"), 0) != 0)
    LerCamposIni(i, "ICMSUFFim", b.imp.ICMSUFFim, Tabela<TICMSUFFim>(kICMSUFFimIni));
  LerIBSCBS(i, b.imp.IBSCBS, "", std::string(kSufixoTribRegularBilhete));

  LerListaSimples(i, b.pag, "pag", kLarguraPag, "tpag", Tabela<TPag>(kPagIni));
  LerListaSimples(i, b.pgtoVinc.pgto, "pgtoVinc", kLarguraPgtoVinc, "nPag", Tabela<TPgto>(kPgtoVincIni));
  // An authorised reader is its digits and letters.
  for (int64_t n = 1; n <= vero::foundation::MaiorContador(kLarguraAutXML); ++n) {
    const std::string doc =
        vero::foundation::OnlyCPFCNPJAlphaNum(i.ReadString(Secao("autXML", n, kLarguraAutXML), "CNPJCPF", kFim));
    if (doc == kFim || doc.empty()) break;
    b.autXML.New()->CNPJCPF = doc;
  }
  LerCamposIni(i, "infAdic", b.infAdic, Tabela<TInfAdic>(kInfAdicIni));
  LerSeExiste(i, "infRespTec", b.infRespTec, Tabela<TinfRespTec>(kInfRespTecIni));
}

void TBPeIniReader::LerTM(const Ini& i) {
  TBPe& b = *FBPe;
  LerLista(
      i, kLarguraVeiculo, [](int64_t n) { return Secao("detBPeTM", n, kLarguraVeiculo); }, "idEqpCont", false,
      [&](const std::string& secaoV, int64_t iv) {
        TVeiculo& veiculo = *b.detBPeTM.New();
        LerCamposIni(i, secaoV, veiculo, Tabela<TVeiculo>(kDetBPeTMIni));
        LerLista(
            i, kLarguraDetalhe, [&](int64_t j) { return "det" + SufixoDetalhe(iv, j); }, "nViagem", false,
            [&](const std::string& secaoD, int64_t j) {
              TDet& det = *veiculo.det.New();
              const std::string sufixo = SufixoDetalhe(iv, j);
              LerCamposIni(i, secaoD, det, Tabela<TDet>(kDetIni));
              LerICMS(i, "ICMS" + sufixo, det.imp, Tabela<TImp>(kICMSDetIni));
              LerIBSCBS(i, det.imp.IBSCBS, sufixo, sufixo);
              LerListaSimples(i, det.Comp, "Comp" + sufixo, kLarguraCompDetalhe, "xNome",
                              Tabela<TdetCompCollectionItem>(kDetCompIni));
            });
      });

  LerSeExiste(i, "total", b.total, Tabela<Ttotal>(kTotalIni));
  TIBSCBSTot& t = b.total.IBSCBSTot;
  if (!LerSeExiste(i, "IBSCBSTot", t, Tabela<TIBSCBSTot>(kIBSCBSTotIni))) return;
  if (LerSeExiste(i, "gIBS", t.gIBS, Tabela<TgIBS>(kGIBSTotIni))) {
    LerSeExiste(i, "gIBSUFTot", t.gIBS.gIBSUF, Tabela<TgIBSUFTot>(kGIBSUFTotIni));
    LerSeExiste(i, "gIBSMunTot", t.gIBS.gIBSMun, Tabela<TgIBSMunTot>(kGIBSMunTotIni));
  }
  LerSeExiste(i, "gCBSTot", t.gCBS, Tabela<TgCBS>(kGCBSTotIni));
  LerSeExiste(i, "gEstornoCredTot", t.gEstornoCred, Tabela<TgEstornoCred>(kGEstornoCredIni));
}

}  // namespace vero::documents::bpe
