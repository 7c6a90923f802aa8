/*
 * Writes the XML groups that eSocial events have in common: a method opens a group on the shared
 * generator, walks the field rows kept for it and closes it under the same name with a slash in
 * front. The generator appends in call order, so the order of calls here is the order of elements
 * in the document. Conditions decide which rows are walked, while sizes, formats and conversions
 * stay in the rows. Larger groups call the smaller writers between their own opening and closing,
 * which is what nests them. List writers put out their items first and then have the item count
 * checked by AlertaLimite.
 */
#include "documents/esocial/eSocialGrupos.h"

#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::esocial {

using namespace grupos;

namespace {

// The trailing space is needed, because AlertaLimite appends the limit straight after it.
constexpr std::string_view cOcorrenciasMaior = "Número de ocorrências maior que o máximo permitido - Máximo ";

// Attribute values are escaped like element texts, quotes included.
std::string EscaparAtributo(std::string_view ATexto) {
  // One pass over the source text, so an ampersand that an escape has just added to the result is
  // not escaped a second time.
  std::string r;
  for (char c : ATexto) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&#39;"; break;
      // In UTF-8 the bytes of accented letters land here and pass unchanged, since none of them
      // equals one of the five ASCII characters above.
      default: r += c;
    }
  }
  return r;
}

// Turns "ideEvento" into "/ideEvento", the form the generator takes as a closing. The result is a
// temporary that lives until the calling statement ends: it can be passed on as a view but not
// kept as one.
std::string Fecha(std::string_view AGrupo) { return "/" + std::string(AGrupo); }

// Chooses between the two nrInsc rows of the employer: true takes the 14-character row, false the
// 8-character root. An employer kind added to the enumeration later gets the root unless it is
// listed here.
bool NumeroCompleto(TEmpregador ATipo) {
  switch (ATipo) {
    case TEmpregador::tePessoaFisica:
    case TEmpregador::teOrgaoPublicoExecutivoFederal:
    case TEmpregador::teOrgaoPublicoLegislativoFederal:
    case TEmpregador::teOrgaoPublicoJudiciarioFederal:
    case TEmpregador::teOrgaoPublicoAutonomoFederal:
      return true;
    default:
      return false;
  }
}

// The worker categories without an employment bond.
bool CategoriaSemVinculo(int ACodCateg) {
  // Searched in full on each call. A code that is not listed, zero included, counts as having a
  // bond, so GerarIdeVinculo then writes the matricula row.
  static constexpr int kCodigos[] = {201, 202, 304, 305, 308, 311, 313, 401, 410, 501, 701, 711, 712, 721,
                                     722, 723, 731, 734, 738, 741, 751, 761, 771, 781, 901, 902, 903, 904};
  for (int c : kCodigos)
    if (c == ACodCateg) return true;
  return false;
}

// Opening and closing both take their name from here, so they match as long as the same mode is
// given to both. A mode other than change or exclusion falls to "inclusao". The views point to
// literals and stay valid.
std::string_view TagOperacao(tpModoLancamento AModo) {
  switch (AModo) {
    case tpModoLancamento::mlAlteracao:
      return "alteracao";
    case tpModoLancamento::mlExclusao:
      return "exclusao";
    default:
      return "inclusao";
  }
}

}  // namespace

// The generator is held by reference and must outlive this object; the other three settings are
// copied.
TGruposeSocial::TGruposeSocial(TGerador& AGerador, TVersaoeSocial AVersaoDF, TEmpregador ATipoEmpregador,
                               VozuDFeConversao::TVozuTipoAmbiente AAmbiente)
    : fGerador(AGerador), fVersaoDF(AVersaoDF), fTipoEmpregador(ATipoEmpregador), fAmbiente(AAmbiente) {}

// The settings are read once, here. A later change to the event's VersaoDF or to the component's
// configuration does not reach this object.
TGruposeSocial::TGruposeSocial(TeSocialEvento& AEvento)
    : TGruposeSocial(AEvento.Gerador(), AEvento.VersaoDF, AEvento.Owner().ConfEvento().TipoEmpregador,
                     AEvento.Owner().ConfEvento().Ambiente) {}

// Adds an alert only above the limit and changes nothing in the output. With a limit of 99, a list
// of 99 is silent, while 100 gives an alert whose message ends in "Máximo 99".
void TGruposeSocial::AlertaLimite(int AQuantidade, int ALimite, std::string_view ATag, std::string_view ADescricao) {
  if (AQuantidade > ALimite)
    fGerador.AdicionarAlerta("", ATag, ADescricao, std::string(cOcorrenciasMaior) + std::to_string(ALimite));
}

// ---- event identification ----

void TGruposeSocial::GerarIdeEvento(const TIdeEvento& AIdeEvento, bool AGeraGrupo) {
  // Without the group, the three fields go into whatever element is open. The other ideEvento
  // writers use this to put them after their own fields.
  if (AGeraGrupo) fGerador.GerarGrupo("ideEvento");
  // The environment is passed as a value because this row has no member to read; the row still
  // gives the tag and its sizes.
  GerarCampoValor(fGerador, CampoDe(kIdeEvento, "tpAmb"), TVariant(VozuDFeConversao::TipoAmbienteToStr(fAmbiente)));
  // The slice runs from procEmi to verProc, both included, and so steps over the tpAmb row, which
  // was written just above.
  GerarCampos(fGerador, AIdeEvento, Trecho(kIdeEvento, "procEmi", "verProc"));
  if (AGeraGrupo) fGerador.GerarGrupo("/ideEvento");
}

// With AGeraGrupo false this leaves out the element and also the common fields at its end, so the
// caller must open the group, call GerarIdeEvento and close it, as GerarIdeEvento3 does.
void TGruposeSocial::GerarIdeEvento2(const TIdeEvento2& AIdeEvento, bool AGeraGrupo, bool AGeraRetif,
                                     bool AGeraIndGuia) {
  if (AGeraGrupo) fGerador.GerarGrupo("ideEvento");
  if (AGeraRetif) GerarCampo(fGerador, CampoDe(kIdeEvento2, "indRetif"), AIdeEvento);
  // The receipt goes with a rectification even when its flag is not written.
  if (AIdeEvento.indRetif == tpIndRetificacao::ireRetificacao)
    GerarCampo(fGerador, CampoDe(kIdeEvento2, "nrRecibo"), AIdeEvento);
  if (AGeraIndGuia && !AIdeEvento.indGuia.empty()) GerarCampo(fGerador, CampoDe(kIdeEvento2, "indGuia"), AIdeEvento);
  if (AGeraGrupo) {
    GerarIdeEvento(AIdeEvento, false);
    fGerador.GerarGrupo("/ideEvento");
  }
}

// The resulting order is indRetif, nrRecibo, indApuracao, perApur, indGuia, and then the common
// tpAmb, procEmi and verProc.
void TGruposeSocial::GerarIdeEvento3(const TIdeEvento3& AIdeEvento, bool AGeraRetif, bool AGeraApuracao,
                                     bool AGeraIndGuia) {
  fGerador.GerarGrupo("ideEvento");
  // The last false holds back indGuia, which has to come after the period and is therefore written
  // further down. Passing the flag on here would put it ahead of perApur, and then a second time.
  GerarIdeEvento2(AIdeEvento, false, AGeraRetif, false);
  // The period is written with or without its kind.
  if (AGeraApuracao)
    GerarCampos(fGerador, AIdeEvento, kIdeEvento3);
  else
    GerarCampo(fGerador, CampoDe(kIdeEvento3, "perApur"), AIdeEvento);
  // The row belongs to TIdeEvento2, so the event is handed over as that base for row and object to
  // agree on the type.
  if (AGeraIndGuia && !AIdeEvento.indGuia.empty()) GerarCampo(fGerador, CampoDe(kIdeEvento2, "indGuia"), static_cast<const TIdeEvento2&>(AIdeEvento));
  GerarIdeEvento(AIdeEvento, false);
  fGerador.GerarGrupo("/ideEvento");
}

// Has no rectification or receipt fields. With AGeraApuracao false the period goes too, unlike in
// GerarIdeEvento3, which keeps perApur.
void TGruposeSocial::GerarIdeEvento4(const TIdeEvento4& AIdeEvento, bool AGeraApuracao, bool AGeraIndGuia) {
  fGerador.GerarGrupo("ideEvento");
  if (AGeraApuracao) GerarCampos(fGerador, AIdeEvento, Trecho(kIdeEvento4, "indApuracao", "perApur"));
  if (AGeraIndGuia && !AIdeEvento.indGuia.empty()) GerarCampo(fGerador, CampoDe(kIdeEvento4, "indGuia"), AIdeEvento);
  GerarIdeEvento(AIdeEvento, false);
  fGerador.GerarGrupo("/ideEvento");
}

void TGruposeSocial::GerarIdeEmpregador(const TIdeEmpregador& AIdeEmpregador) {
  fGerador.GerarGrupo("ideEmpregador");
  // Both employer tables are typed for TInscricao, so the fields are read through that base.
  const TInscricao& inscricao = AIdeEmpregador;
  GerarCampo(fGerador, CampoDe(kIdeEmpregador, "tpInsc"), inscricao);
  // The type code is written alike for both; only the number differs. For 12345678000199 a federal
  // body gets all 14 digits, and another company gets 12345678.
  if (NumeroCompleto(fTipoEmpregador))
    GerarCampo(fGerador, CampoDe(kIdeEmpregador, "nrInsc"), inscricao);
  else
    GerarCampos(fGerador, inscricao, kIdeEmpregadorRaiz);
  fGerador.GerarGrupo("/ideEmpregador");
}

// The caller names the element, so the same two fields can serve periods that go by different
// tags.
void TGruposeSocial::GerarIdePeriodo(const TIdePeriodo& AIdePeriodo, std::string_view AGrupo) {
  fGerador.GerarGrupo(AGrupo);
  GerarCampos(fGerador, AIdePeriodo, kIdePeriodo);
  fGerador.GerarGrupo(Fecha(AGrupo));
}

void TGruposeSocial::GerarAberturaOperacao(tpModoLancamento AModo) { fGerador.GerarGrupo(TagOperacao(AModo)); }

// Must get the mode given to GerarAberturaOperacao; another one would close a tag that was not
// opened.
void TGruposeSocial::GerarFechamentoOperacao(tpModoLancamento AModo) {
  fGerador.GerarGrupo(Fecha(TagOperacao(AModo)));
}

// Without the group, cpfTrab goes into the element the caller has open.
void TGruposeSocial::GerarIdeTrabalhador(const TideTrabalhador& AIde, bool AGeraGrupo) {
  if (AGeraGrupo) fGerador.GerarGrupo("ideTrabalhador");
  GerarCampos(fGerador, AIde, kIdeTrabalhador);
  if (AGeraGrupo) fGerador.GerarGrupo("/ideTrabalhador");
}

void TGruposeSocial::GerarIdeVinculo(const TIdeVinculo& AIde, bool AComCodCateg, bool ASemCodCateg) {
  fGerador.GerarGrupo("ideVinculo");
  GerarCampo(fGerador, CampoDe(kIdeVinculo, "cpfTrab"), AIde);
  // The category decides on the matricula even when codCateg itself is not written: 701 is listed
  // and leaves it out, 101 is not listed and sends the field to its row.
  if (!CategoriaSemVinculo(AIde.codCateg)) GerarCampo(fGerador, CampoDe(kIdeVinculo, "matricula"), AIde);
  // ASemCodCateg wins when both flags are set.
  if (AComCodCateg && !ASemCodCateg) GerarCampo(fGerador, CampoDe(kIdeVinculo, "codCateg"), AIde);
  fGerador.GerarGrupo("/ideVinculo");
}

// Unlike GerarIdeVinculo it does not look at the category: the matricula row is walked for every
// worker, and its minimum size of 0 lets the value be empty.
void TGruposeSocial::GerarIdeVinculoNaoObrig(const TIdeVinculo& AIde, bool AComCodCateg, bool ASemCodCateg) {
  fGerador.GerarGrupo("ideVinculo");
  GerarCampos(fGerador, AIde, Trecho(kIdeVinculoNaoObrig, "cpfTrab", "matricula"));
  if (AComCodCateg && !ASemCodCateg) GerarCampo(fGerador, CampoDe(kIdeVinculoNaoObrig, "codCateg"), AIde);
  fGerador.GerarGrupo("/ideVinculo");
}

void TGruposeSocial::GerarIdeFolhaPagto(const TIdeFolhaPagto& AIde) {
  // An empty period means that no payroll is identified, so not even the element is opened.
  if (AIde.perApur.empty()) return;
  fGerador.GerarGrupo("ideFolhaPagto");
  GerarCampos(fGerador, AIde, kIdeFolhaPagto);
  fGerador.GerarGrupo("/ideFolhaPagto");
}

// The same group without indApuracao, and with the same rule for an empty period.
void TGruposeSocial::GerarIdeFolhaPagtoPerApur(const TIdeFolhaPagto& AIde) {
  if (AIde.perApur.empty()) return;
  fGerador.GerarGrupo("ideFolhaPagto");
  GerarCampo(fGerador, CampoDe(kIdeFolhaPagto, "perApur"), AIde);
  fGerador.GerarGrupo("/ideFolhaPagto");
}

// The element's name comes from the caller because the same process fields stand under different
// tags.
void TGruposeSocial::GerarProcessoSuspensao(std::string_view AGrupo, const TProcesso& AProcesso) {
  fGerador.GerarGrupo(AGrupo);
  GerarCampos(fGerador, AProcesso, kProcessoSuspensao);
  fGerador.GerarGrupo(Fecha(AGrupo));
}

// ---- rates and processes ----

void TGruposeSocial::GerarAliqGilRat(const TInscricao& AEmpregador, tpTpInsc ATpInscEstab, const TAliqGilRat& AAliq,
                                     std::string_view AGrupo) {
  // A process counts here only if it exists and has a number. The existence test comes first, so
  // the getter is not called for a process that is absent.
  const bool rat = AAliq.procAdmJudRatInst() && !AAliq.procAdmJudRat().nrProc.empty();
  const bool fap = AAliq.procAdmJudFapInst() && !AAliq.procAdmJudFap().nrProc.empty();
  const bool cno = ATpInscEstab == tpTpInsc::tiCNO;
  // The group needs one reason to exist: a RAT or FAP process, a CNO establishment, or a FAP above
  // zero.
  if (!rat && !fap && !cno && !(AAliq.fap > 0)) return;
  fGerador.GerarGrupo(AGrupo);
  // The rate is written only along with a RAT process. With a CNPJ employer, a FAP of 1.5, no
  // process and no CNO, the group opens, this line is skipped and fap is the only field.
  if (rat) GerarCampo(fGerador, CampoDe(kAliqGilRat, "aliqRat"), AAliq);
  // The factor is for employers registered by CNPJ. Without a positive value, a FAP process or a
  // CNO establishment still sends the field to its row.
  if (AEmpregador.tpInsc == tpTpInsc::tiCNPJ && (AAliq.fap > 0 || fap || cno))
    GerarCampo(fGerador, CampoDe(kAliqGilRat, "fap"), AAliq);
  if (AAliq.procAdmJudRatInst()) GerarProcAdmJudRat(AAliq.procAdmJudRat());
  if (AAliq.procAdmJudFapInst()) GerarProcAdmJudFap(AAliq.procAdmJudFap());
  fGerador.GerarGrupo(Fecha(AGrupo));
}

void TGruposeSocial::GerarProcAdmJudRat(const TProcAdmJudRat& AProc) {
  fGerador.GerarGrupo("procAdmJudRat");
  GerarCampos(fGerador, AProc, kProcAdmJud<TProcAdmJudRat>);
  fGerador.GerarGrupo("/procAdmJudRat");
}

void TGruposeSocial::GerarProcAdmJudFap(const TProcAdmJudFap& AProc) {
  fGerador.GerarGrupo("procAdmJudFap");
  GerarCampos(fGerador, AProc, kProcAdmJud<TProcAdmJudFap>);
  fGerador.GerarGrupo("/procAdmJudFap");
}

// The tribute type is the first row of its table, so the slice starting at nrProcJud is the same
// group without it.
void TGruposeSocial::GerarProcJudTrab(const TProcJudTrabCollection& AList, bool AGeraTpTrib) {
  for (const TProcJudTrabCollectionItem& item : AList) {
    fGerador.GerarGrupo("procJudTrab");
    if (AGeraTpTrib)
      GerarCampos(fGerador, item, kProcJudTrab);
    else
      GerarCampos(fGerador, item, Trecho(kProcJudTrab, "nrProcJud", "codSusp"));
    fGerador.GerarGrupo("/procJudTrab");
  }
  AlertaLimite(AList.Count(), 99, "procJudTrab", "Lista de Processos Judiciais");
}

void TGruposeSocial::GerarInfoMV(const TInfoMV& AInfo) {
  // Only the three coded values are written.
  if (static_cast<int>(AInfo.indMV) > static_cast<int>(tpIndMV::imvSemRetencao)) return;
  fGerador.GerarGrupo("infoMV");
  GerarCampos(fGerador, AInfo, kInfoMV);
  // Called before infoMV closes, so that the other employers' groups nest inside it.
  GerarRemunOutrEmpr(AInfo.remunOutrEmpr);
  fGerador.GerarGrupo("/infoMV");
}

void TGruposeSocial::GerarRemunOutrEmpr(const TRemunOutrEmprCollection& AList) {
  for (const TRemunOutrEmprCollectionItem& item : AList) {
    // An entry with no positive amount is passed over whole, its registration included.
    if (!(item.vlrRemunOE > 0)) continue;
    fGerador.GerarGrupo("remunOutrEmpr");
    GerarCampos(fGerador, item, kRemunOutrEmpr);
    fGerador.GerarGrupo("/remunOutrEmpr");
  }
  AlertaLimite(AList.Count(), 10, "remunOutrEmpr", "Lista de Informações de Remuneração");
}

// ---- establishments and payroll items ----

void TGruposeSocial::GerarIdeEstabLot(const TideEstabLotCollection& AList) {
  for (const TideEstabLotItem& item : AList) {
    fGerador.GerarGrupo("ideEstabLot");
    GerarCampos(fGerador, item, kIdeEstabLot);
    // The item writer takes the tag as an argument; here the items become detVerbas elements
    // inside the establishment.
    GerarItensRemun(item.detVerbas, "detVerbas");
    if (item.infoAgNocivoInst()) GerarInfoAgNocivo(item.infoAgNocivo());
    if (item.infoSimplesInst()) GerarInfoSimples(item.infoSimples());
    fGerador.GerarGrupo("/ideEstabLot");
  }
  AlertaLimite(AList.Count(), 24, "ideEstabLot", "Lista de Identificação de Estabecimentos/Lotação");
}

// AGrupo names the element of each item and also the tag and the text of the alert: "detVerbas"
// gives "Lista de detVerbas".
void TGruposeSocial::GerarItensRemun(const TRubricaCollection& AList, std::string_view AGrupo) {
  for (const TRubricaCollectionItem& item : AList) {
    fGerador.GerarGrupo(AGrupo);
    // The slice stops before indApurIR, the table's last row, because that field depends on the
    // test below.
    GerarCampos(fGerador, item, Trecho(kItensRemun, "codRubr", "vrRubr"));
    if (item.indApurIR != tpIndApurIR::iaiNenhum) GerarCampo(fGerador, CampoDe(kItensRemun, "indApurIR"), item);
    GerarDescFolha(item.descFolha);
    fGerador.GerarGrupo(Fecha(AGrupo));
  }
  AlertaLimite(AList.Count(), 200, AGrupo, "Lista de " + std::string(AGrupo));
}

void TGruposeSocial::GerarDescFolha(const TdescFolha& ADesc) {
  // Without a discount type there is no loan data to write, and the whole element is left out.
  if (ADesc.tpDesc == TtpDesc::tpdNaoInformado) return;
  fGerador.GerarGrupo("descFolha");
  GerarCampos(fGerador, ADesc, kDescFolha);
  fGerador.GerarGrupo("/descFolha");
}

void TGruposeSocial::GerarInfoAgNocivo(const TInfoAgNocivo& AInfo) {
  fGerador.GerarGrupo("infoAgNocivo");
  GerarCampos(fGerador, AInfo, kInfoAgNocivo);
  fGerador.GerarGrupo("/infoAgNocivo");
}

void TGruposeSocial::GerarInfoSimples(const TinfoSimples& AInfo) {
  // The enumeration's zero value stands for a field that was not filled in.
  if (AInfo.indSimples == tpIndSimples{}) return;
  fGerador.GerarGrupo("infoSimples");
  GerarCampos(fGerador, AInfo, kInfoSimples);
  fGerador.GerarGrupo("/infoSimples");
}

// ---- accrued amounts, lawyers, intermittent work ----

void TGruposeSocial::GerarInfoRRA(const TInfoRRA& AInfo) {
  // The expenses and the lawyers are optional parts, written after the plain fields and only when
  // they exist.
  fGerador.GerarGrupo("infoRRA");
  GerarCampos(fGerador, AInfo, kInfoRRA);
  if (AInfo.despProcJudInst()) GerarDespProcJud(AInfo.despProcJud());
  if (AInfo.ideAdvInst()) GerarIdeAdv(AInfo.ideAdv());
  fGerador.GerarGrupo("/infoRRA");
}

void TGruposeSocial::GerarDespProcJud(const TDespProcJud& ADesp) {
  fGerador.GerarGrupo("despProcJud");
  GerarCampos(fGerador, ADesp, kDespProcJud);
  fGerador.GerarGrupo("/despProcJud");
}

void TGruposeSocial::GerarIdeAdv(const TIdeAdvCollection& AList) {
  for (const TIdeAdvCollectionItem& item : AList) {
    fGerador.GerarGrupo("ideAdv");
    GerarCampos(fGerador, item, kIdeAdv);
    fGerador.GerarGrupo("/ideAdv");
  }
  AlertaLimite(AList.Count(), 99, "ideAdv", "Identificação dos advogados");
}

void TGruposeSocial::GerarInfoInterm(const TinfoIntermCollection& AList) {
  // Carries the layout version to the rows as the same kind of number they hold as their minimum.
  // This is what keeps hrsTrab out of layouts older than the one its row names.
  const TContextoCampos contexto{.Versao = Desde(fVersaoDF)};
  for (const TinfoIntermCollectionItem& item : AList) {
    fGerador.GerarGrupo("infoInterm");
    GerarCampos(fGerador, item, kInfoInterm, contexto);
    fGerador.GerarGrupo("/infoInterm");
  }
  AlertaLimite(AList.Count(), 31, "infoInterm", "Informações relativas ao trabalho intermitente");
}

void TGruposeSocial::GerarPerAnt(const TperAnt& APer) {
  fGerador.GerarGrupo("perAnt");
  GerarCampos(fGerador, APer, kPerAnt);
  fGerador.GerarGrupo("/perAnt");
}

// The tag of the number depends on the event: teS2210 gets nrOC, teS2230 gets nrOc, and with
// another event type neither is written.
void TGruposeSocial::GerarEmitente(const TEmitente& AEmitente, TTipoEvento ATipoEvento) {
  fGerador.GerarGrupo("emitente");
  GerarCampo(fGerador, CampoDe(kEmitente, "nmEmit"), AEmitente);
  // A profession code that was never given has no code to write.
  if (AEmitente.ideOC != tpIdeOC::idNenhum) GerarCampo(fGerador, CampoDe(kEmitente, "ideOC"), AEmitente);
  // The number's tag is spelt differently by the accident and the leave events.
  if (ATipoEvento == TTipoEvento::teS2210)
    GerarCampo(fGerador, CampoDe(kEmitente, "nrOC"), AEmitente);
  else if (ATipoEvento == TTipoEvento::teS2230)
    GerarCampo(fGerador, CampoDe(kEmitente, "nrOc"), AEmitente);
  GerarCampo(fGerador, CampoDe(kEmitente, "ufOC"), AEmitente);
  fGerador.GerarGrupo("/emitente");
}

void TGruposeSocial::GerarNfs(const TNfsColecao& AList) {
  for (const TNfsItem& item : AList) {
    // The attributes are part of the group name, so the text is built up first and handed to the
    // generator as one opening. That is also why the closing is a plain "/nfs" and not made from
    // this string.
    std::string grupo = "nfs";
    // The rows are walked by hand because attributes do not go through GerarCampos. Only tag,
    // format and member are used, and the order of the table is the order of the attributes.
    for (const TDescricaoCampo<TNfsItem>& c : kNfs) {
      const TVariant v = c.Membro.Valor(item);
      std::string texto;
      if (c.Formato == F::fcData)
        texto = vero::rtl::FormatDateTime("yyyy-mm-dd", v.AsDateTime());
      else if (c.Formato == F::fcDecimal2)
        texto = vero::foundation::FloatToString(v.AsDouble(), '.', "0.00");
      else
        texto = EscaparAtributo(v.AsString());
      grupo += " " + std::string(c.Tag) + "=\"" + texto + "\"";
    }
    fGerador.GerarGrupo(grupo);
    fGerador.GerarGrupo("/nfs");
  }
  AlertaLimite(AList.Count(), 9999, "nfs", "Lista de Notas Fiscais");
}

void TGruposeSocial::GerarIdeRespInf(const TIdeRespInf& AIde) {
  fGerador.GerarGrupo("ideRespInf");
  GerarCampos(fGerador, AIde, kIdeRespInf);
  fGerador.GerarGrupo("/ideRespInf");
}

void TGruposeSocial::GerarQuarentena(const TQuarentena& AQuarentena) {
  // Needs both a layout from veS01_01_00 on and an end date; a date of zero counts as not given.
  if (AoMenos(TVersaoeSocial::veS01_01_00) || !(AQuarentena.dtFimQuar > 0)) return;
  fGerador.GerarGrupo("quarentena");
  GerarCampos(fGerador, AQuarentena, kQuarentena);
  fGerador.GerarGrupo("/quarentena");
}

}  // namespace vero::documents::esocial
