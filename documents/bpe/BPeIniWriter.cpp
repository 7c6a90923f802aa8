#include "documents/bpe/BPeIniWriter.h"

#include <span>

#include "documents/bpe/BPeIniCampos.h"
#include "documents/bpe/BPeIniListas.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::bpe {

using vero::rtl::TCustomIniFile;
using namespace ini;

namespace {

// Everything one run needs: the INI object and the line-break marker.
struct TEscrita {
  TCustomIniFile& Ini;
  const std::string& Quebra;

  // A value's line breaks (CR LF, LF or CR) as the marker.
  std::string SemQuebras(const std::string& v) const {
    if (v.find_first_of("\r\n") == std::string::npos) return v;
    std::string r;
    for (size_t p = 0; p < v.size(); ++p) {
      if (v[p] == '\r' || v[p] == '\n') {
        if (v[p] == '\r' && p + 1 < v.size() && v[p + 1] == '\n') ++p;
        r += Quebra;
      } else {
        r += v[p];
      }
    }
    return r;
  }

  // The rows the writer writes, in order, those a condition leaves out
  // skipped.
  template <typename G>
  void Campos(const std::string& secao, const G& grupo, Tabela<G> campos) const {
    for (const TDescricaoCampo<G>& c : campos) {
      const TCampoIni<G>& k = c.Ini;
      if (k.Chaves.empty() || (k.Marcas & miSoLeitura) != 0 || c.Membro.Valor == nullptr) continue;
      if (k.Quando != nullptr && !k.Quando(grupo)) continue;
      Ini.WriteString(secao, ChaveGravadaIni(k.Chaves, k.Gravada), SemQuebras(TextoIni(k.Tipo, c.Membro.Valor(grupo))));
    }
  }

  // One section per item, numbered from 1; depois(item, n) writes what
  // follows the item's own section.
  template <typename Item, typename FDepois>
  void Lista(const std::string& prefixo, const TBPeLista<Item>& lista, int largura, Tabela<Item> campos,
             FDepois depois) const {
    for (int n = 0; n < lista.Count(); ++n) {
      Campos(Secao(prefixo, n + 1, largura), *lista[n], campos);
      depois(*lista[n], n + 1);
    }
  }
  template <typename Item>
  void Lista(const std::string& prefixo, const TBPeLista<Item>& lista, int largura, Tabela<Item> campos) const {
    Lista(prefixo, lista, largura, campos, [](const Item&, int) {});
  }

  void IBSCBS(const TIBSCBS& g, const std::string& sufixo, std::string_view sufixoRegular) const {
    const TgIBSCBS& v = g.gIBSCBS;
    if (v.vBC <= 0) return;
    Campos("IBSCBS" + sufixo, g, Tabela<TIBSCBS>(kIBSCBSIni));
    Campos("gIBSCBS" + sufixo, v, Tabela<TgIBSCBS>(kGIBSCBSIni));
    Campos("gIBSUF" + sufixo, v.gIBSUF, Tabela<TgIBSUFValores>(kGIBSUFIni));
    Campos("gIBSMun" + sufixo, v.gIBSMun, Tabela<TgIBSMunValores>(kGIBSMunIni));
    Campos("gCBS" + sufixo, v.gCBS, Tabela<TgCBSValores>(kGCBSIni));
    if (v.gTribRegular.vTribRegIBSUF > 0)
      Campos("gTribRegular" + std::string(sufixoRegular), v.gTribRegular, Tabela<TgTribRegular>(kGTribRegularIni));
    if (v.gTribCompraGov.pAliqIBSUF > 0)
      Campos("gTribCompraGov" + sufixo, v.gTribCompraGov, Tabela<TgTribCompraGov>(kGTribCompraGovIni));
    if (g.gEstornoCred.vIBSEstCred > 0 || g.gEstornoCred.vCBSEstCred > 0)
      Campos("gEstornoCred" + sufixo, g.gEstornoCred, Tabela<TgEstornoCred>(kGEstornoCredIni));
  }
};

// Every list against its numbering, before anything is written.
void ConferirListas(const TBPe& b) {
  using vero::foundation::ConferirContador;
  if (b.ide.gCompraGov.pRedutor > 0) ConferirContador("refDFe", b.ide.gCompraGov.refDFe.Count(), kLarguraRefDFe);
  if (b.ide.tpBPe == TTipoBPe::tbBPeTM) {
    ConferirContador("detBPeTM", b.detBPeTM.Count(), kLarguraVeiculo);
    for (int i = 0; i < b.detBPeTM.Count(); ++i) {
      const TVeiculo& v = *b.detBPeTM[i];
      ConferirContador("det" + Contador(i + 1, kLarguraVeiculo), v.det.Count(), kLarguraDetalhe);
      for (int j = 0; j < v.det.Count(); ++j)
        ConferirContador("Comp" + SufixoDetalhe(i + 1, j + 1), v.det[j]->Comp.Count(), kLarguraCompDetalhe);
    }
    return;
  }
  ConferirContador("infViagem", b.infViagem.Count(), kLarguraViagem);
  ConferirContador("Comp", b.infValorBPe.Comp.Count(), kLarguraComp);
  ConferirContador("pag", b.pag.Count(), kLarguraPag);
  ConferirContador("pgtoVinc", b.pgtoVinc.pgto.Count(), kLarguraPgtoVinc);
  ConferirContador("autXML", b.autXML.Count(), kLarguraAutXML);
}

// The lines of the INI object, CR LF each, with the empty lines between
// sections taken out.
std::string Texto(const vero::rtl::TMemIniFile& i) {
  vero::rtl::TStringList linhas;
  i.GetStrings(linhas);
  std::string texto;
  for (int n = 0; n < linhas.Count(); ++n) texto += linhas[n] + "\r\n";
  std::string r;
  r.reserve(texto.size());
  for (size_t p = 0; p < texto.size();) {
    if (texto.compare(p, 4, "\r\n\r\n") == 0) {
      r += "\r\n";
      p += 4;
    } else {
      r += texto[p++];
    }
  }
  return r;
}

void GravarBilhete(const TEscrita& e, const TBPe& b) {
  e.Campos("comp", b.comp, Tabela<TComp>(kCompIni));
  e.Campos("agencia", b.agencia, Tabela<TAgencia>(kAgenciaIni));
  e.Campos("infBPeSub", b.infBPeSub, Tabela<TInfBPeSub>(kInfBPeSubIni));
  e.Campos("infPassagem", b.infPassagem, Tabela<TInfPassagem>(kInfPassagemIni));
  if (!b.infPassagem.infPassageiro.xNome.empty())
    e.Campos("infPassageiro", b.infPassagem.infPassageiro, Tabela<TInfPassageiro>(kInfPassageiroIni));
  e.Lista("infViagem", b.infViagem, kLarguraViagem, Tabela<TViagem>(kInfViagemIni));
  e.Campos("infValorBPe", b.infValorBPe, Tabela<TinfValorBPe>(kInfValorBPeIni));
  e.Lista("Comp", b.infValorBPe.Comp, kLarguraComp, Tabela<TCompCollectionItem>(kCompValorIni));

  e.Campos("Imp", b.imp, Tabela<TImp>(kImpIni));
  e.Campos("ICMS", b.imp, Tabela<TImp>(kICMSIni));
  e.Campos("ICMSUFFim", b.imp.ICMSUFFim, Tabela<TICMSUFFim>(kICMSUFFimIni));
  e.IBSCBS(b.imp.IBSCBS, "", kSufixoTribRegularBilhete);

  e.Lista("pag", b.pag, kLarguraPag, Tabela<TPag>(kPagIni));
  e.Lista("pgtoVinc", b.pgtoVinc.pgto, kLarguraPgtoVinc, Tabela<TPgto>(kPgtoVincIni));
  e.Lista("autXML", b.autXML, kLarguraAutXML, Tabela<TautXMLCollectionItem>(kAutXMLIni));
  e.Campos("infAdic", b.infAdic, Tabela<TInfAdic>(kInfAdicIni));
  e.Campos("infRespTec", b.infRespTec, Tabela<TinfRespTec>(kInfRespTecIni));
}

void GravarTM(const TEscrita& e, const TBPe& b) {
  e.Lista("detBPeTM", b.detBPeTM, kLarguraVeiculo, Tabela<TVeiculo>(kDetBPeTMIni),
          [&](const TVeiculo& veiculo, int i) {
            for (int j = 1; j <= veiculo.det.Count(); ++j) {
              const TDet& det = *veiculo.det[j - 1];
              const std::string sufixo = SufixoDetalhe(i, j);
              e.Campos("det" + sufixo, det, Tabela<TDet>(kDetIni));
              e.Campos("ICMS" + sufixo, det.imp, Tabela<TImp>(kICMSDetIni));
              e.Lista("Comp" + sufixo, det.Comp, kLarguraCompDetalhe, Tabela<TdetCompCollectionItem>(kDetCompIni));
              e.IBSCBS(det.imp.IBSCBS, sufixo, sufixo);
            }
          });

  e.Campos("total", b.total, Tabela<Ttotal>(kTotalIni));
  const TIBSCBSTot& t = b.total.IBSCBSTot;
  if (t.vBCIBSCBS <= 0) return;
  e.Campos("IBSCBSTot", t, Tabela<TIBSCBSTot>(kIBSCBSTotIni));
  e.Campos("gIBS", t.gIBS, Tabela<TgIBS>(kGIBSTotIni));
  e.Campos("gIBSUFTot", t.gIBS.gIBSUF, Tabela<TgIBSUFTot>(kGIBSUFTotIni));
  e.Campos("gIBSMunTot", t.gIBS.gIBSMun, Tabela<TgIBSMunTot>(kGIBSMunTotIni));
  e.Campos("gCBSTot", t.gCBS, Tabela<TgCBS>(kGCBSTotIni));
  e.Campos("gEstornoCredTot", t.gEstornoCred, Tabela<TgEstornoCred>(kGEstornoCredIni));
}

}  // namespace

std::string TBPeIniWriter::GravarIni() const {
  const TBPe& b = *FBPe;
  if (!ValidarChaveAcesso(b.infBPe.Id)) throw EVozuDFeException("BPe Inconsistente para gerar INI. Chave Inválida.");
  ConferirListas(b);

  vero::rtl::TMemIniFile i;
  const TEscrita e{i, QuebradeLinha};
  // The one layout version there is.
  i.WriteString("infBPe", "versao", VersaoBPeToStr(TVersaoBPe::ve100));
  e.Campos("ide", b.ide, Tabela<TIde>(kIdeIni));
  if (b.ide.gCompraGov.pRedutor > 0) {
    e.Campos("ide", b.ide.gCompraGov, Tabela<TgCompraGovReduzido>(kCompraGovIni));
    e.Lista("refDFe", b.ide.gCompraGov.refDFe, kLarguraRefDFe, Tabela<TrefDFeCollectionItem>(kRefDFeIni));
  }
  e.Campos("emit", b.emit, Tabela<TEmit>(kEmitIni));

  if (b.ide.tpBPe == TTipoBPe::tbBPeTM)
    GravarTM(e, b);
  else
    GravarBilhete(e, b);
  if (!b.infBPeSupl.qrCodBPe.empty())
    e.Campos("infBPeSupl", b.infBPeSupl, Tabela<TinfBPeSupl>(kInfBPeSuplIni));
  return Texto(i);
}

}  // namespace vero::documents::bpe
