// The BP-e writer: the key and the roots, the ticket's groups, the ICMS
// group by tax situation, the IBS/CBS groups and the BP-e TM vehicles and
// totals. The fields come from the BPeCampos tables.

#include "documents/bpe/BPeXmlWriter.h"

#include <utility>

#include "documents/bpe/BPeCampos.h"
#include "documents/bpe/BPeCamposImpostos.h"
#include "documents/bpe/BPeCamposTM.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ProtocoloXml.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::bpe {

namespace {

constexpr std::string_view kMaximoOcorrencias = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr std::string_view kMinimoOcorrencias = "Número de ocorrências menor que o mínimo permitido - Mínimo ";
constexpr std::string_view kCompradorHomologacao = "BP-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
constexpr int kCodigoBrasil = 1058;
constexpr int kCodigoExterior = 9999999;

using TNos = TBPeXmlWriter::TNos;

std::string FormatarVersao(double versao) { return vero::foundation::FloatToString(versao, '.', "#0.00"); }

bool EmBranco(const std::string& texto) { return vero::rtl::Trim(texto).empty(); }

void Anexar(TVozuXmlNode& no, TNos nos) {
  for (auto& n : nos) no.AppendChild(std::move(n));
}

// Date and time with the UTC offset of the issuer's State at that moment;
// a zero date is day zero, never an empty text.
std::string DataHoraComFuso(vero::rtl::TDateTime dh, int cUF) {
  return vero::foundation::DateTimeTodh(dh) + vero::foundation::GetUTC(vero::foundation::CodigoUFparaUF(cUF), dh);
}

// A date-time row written as its 25-character text.
template <typename G>
std::unique_ptr<TVozuXmlNode> CampoDataHora(TVozuXmlWriter& w, const TDescricaoCampo<G>& c, vero::rtl::TDateTime dh,
                                            int cUF) {
  TDescricaoCampo<G> texto = c;
  texto.Formato = TFormatoCampo::fcTexto;
  return GerarCampoValor(w, texto, TVariant(DataHoraComFuso(dh, cUF)));
}

// The situations that carry gIBSCBS, by model.
bool ComGrupoIBSCBS(TModeloBPe modelo, TCSTIBSCBS cst) {
  using C = TCSTIBSCBS;
  if (modelo == TModeloBPe::moBPeTM) return cst == C::cst000 || cst == C::cst200;
  return cst == C::cst000 || cst == C::cst200 || cst == C::cst222;
}

}  // namespace

TBPeXmlWriter::TBPeXmlWriter(TBPe& ABPe) : bpe_(&ABPe) {}

std::unique_ptr<TVozuXmlWriterOptions> TBPeXmlWriter::CreateOptions() {
  return std::make_unique<TBPeXmlWriterOptions>();
}

void TBPeXmlWriter::AlertarOcorrencias(int Quantidade, int Minimo, int Maximo, std::string_view ID,
                                       std::string_view Tag, std::string_view Descricao) {
  if (Quantidade > Maximo)
    AdicionarAlerta(ID, Tag, Descricao, std::string(kMaximoOcorrencias) + std::to_string(Maximo));
  else if (Quantidade < Minimo)
    AdicionarAlerta(ID, Tag, Descricao, std::string(kMinimoOcorrencias) + std::to_string(Minimo));
}

bool TBPeXmlWriter::GerarXml() {
  TBPe& b = *bpe_;
  ListaDeAlertas().Clear();
  GerouIBSCBS = false;

  const int tpEmis = vero::rtl::StrToIntDef(TipoEmissaoBPeToStr(b.ide.tpEmis), 0);
  ChaveBPe = MontarChaveAcesso(b.ide.cUF, b.ide.dhEmi, b.emit.CNPJ, b.ide.serie, b.ide.nBP, tpEmis, b.ide.cBP,
                               b.ide.mod);
  b.infBPe.Id = "BPe" + ChaveBPe;
  b.ide.cDV = ExtrairDigitoChaveAcesso(ChaveBPe);
  // A drawn code is kept in the ticket.
  b.ide.cBP = ExtrairCodigoChaveAcesso(ChaveBPe);

  TVozuXmlDocument& doc = Document();
  doc.Clear();
  std::unique_ptr<TVozuXmlNode> bilheteNo = doc.CreateElement(EhBPeTM() ? "BPeTM" : "BPe", cBPeNameSpace);
  TVozuXmlNode* bilhete = bilheteNo.get();
  const bool processado = !b.procBPe.nProt.empty();
  if (processado) {
    std::unique_ptr<TVozuXmlNode> proc = doc.CreateElement("BPeProc", cBPeNameSpace);
    proc->SetAttribute("versao", FormatarVersao(b.infBPe.versao));
    proc->AppendChild(std::move(bilheteNo));
    doc.SetRoot(std::move(proc));
  } else {
    doc.SetRoot(std::move(bilheteNo));
  }

  bilhete->AppendChild(GerarInfBPe());
  bilhete->AppendChild(GerarInfBPeSupl());
  if (DeveGerarAssinatura(Opcoes().GerarTagAssinatura, b.signature)) {
    b.signature.URI = "#BPe" + ChaveBPe;
    bilhete->AppendChild(GerarSignature(b.signature));
  }
  if (processado) doc.Root()->AppendChild(GerarProtBPe());
  return false;
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarInfBPe() {
  const TBPe& b = *bpe_;
  std::unique_ptr<TVozuXmlNode> inf = CreateElement("infBPe");
  inf->SetAttribute("Id", b.infBPe.Id);
  inf->SetAttribute("versao", FormatarVersao(b.infBPe.versao));
  inf->AppendChild(GerarIde());
  inf->AppendChild(GerarEmit());
  if (EhBPeTM()) {
    Anexar(*inf, GerarDetBPeTM());
    inf->AppendChild(GerarTotal());
  } else {
    if (!b.comp.xNome.empty()) inf->AppendChild(GerarComp());
    if (!b.agencia.xNome.empty()) inf->AppendChild(GerarAgencia());
    if (!b.infBPeSub.chBPe.empty()) inf->AppendChild(GerarInfBPeSub());
    inf->AppendChild(GerarInfPassagem());
    Anexar(*inf, GerarInfViagem());
    inf->AppendChild(GerarInfValorBPe());
    inf->AppendChild(GerarImp(b.imp, false));
    Anexar(*inf, GerarPag());
    inf->AppendChild(GerarPgtoVinc());
  }
  Anexar(*inf, GerarAutXML());
  inf->AppendChild(GerarInfAdic());
  inf->AppendChild(GerarInfRespTec());
  return inf;
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarInfBPeSupl() {
  const std::string& qr = bpe_->infBPeSupl.qrCodBPe;
  if (qr.empty()) return nullptr;
  const auto& c = campos::kInfBPeSupl[0];
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infBPeSupl");
  // As it stands, in a CDATA section whose markers count in the length.
  no->AppendChild(AddCampo(c.Formato, c.ID, c.Tag, c.Min, c.Max, c.Ocorrencias, "<![CDATA[" + qr + "]]>",
                           c.Descricao, false));
  return no;
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarProtBPe() {
  const TBPe& b = *bpe_;
  return GerarProtocoloXml(*this, b.procBPe, "BPe", FormatarVersao(b.infBPe.versao), b.ide.cUF);
}

// ---- ide ----

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarIde() {
  const TIde& ide = bpe_->ide;
  const bool tm = EhBPeTM();
  const bool contingencia = ide.dhCont > 0 || !ide.xJust.empty();
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ide");
  for (const TDescricaoCampo<TIde>& c : campos::kIde) {
    const std::string_view t = c.Tag;
    if ((t == "dCompet" || t == "CFOP") && !tm) continue;
    if ((t == "indPres" || t == "UFIni" || t == "cMunIni" || t == "UFFim" || t == "cMunFim") && tm) continue;
    if ((t == "dhCont" || t == "xJust") && !contingencia) continue;
    if (t == "dhEmi") no->AppendChild(CampoDataHora(*this, c, ide.dhEmi, ide.cUF));
    else if (t == "dhCont") no->AppendChild(CampoDataHora(*this, c, ide.dhCont, ide.cUF));
    else no->AppendChild(GerarCampo(*this, c, ide));
    if (t == "cUF" && !CodigoUFValido(ide.cUF)) AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
  }
  const TgCompraGovReduzido& gov = ide.gCompraGov;
  if (gov.pRedutor > 0) {
    std::unique_ptr<TVozuXmlNode> g = GerarGrupo(*this, "gCompraGov", gov, campos::kGCompraGov);
    for (const TrefDFeCollectionItem* r : gov.refDFe) GerarCampos(*this, *g, *r, campos::kRefDFe);
    no->AppendChild(std::move(g));
  }
  return no;
}

// ---- emit and the addresses ----

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarEmit() {
  const TBPe& b = *bpe_;
  const TEmit& emit = b.emit;
  // The city's pair comes only with a conjugated service: neither filled,
  // neither written.
  const bool municipal = !EmBranco(emit.IM) || !EmBranco(emit.CNAE);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("emit");
  for (const TDescricaoCampo<TEmit>& c : campos::kEmit) {
    if ((c.Tag == "IM" || c.Tag == "CNAE") && !municipal) continue;
    no->AppendChild(GerarCampo(*this, c, emit));
    if (c.Tag != "IE" || !Opcoes().ValidarInscricoes) continue;
    if (emit.IE.empty())
      AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_vazio);
    else if (!IEValida(emit.IE, vero::foundation::CodigoUFparaUF(b.ide.cUF)))
      AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
  }
  no->AppendChild(GerarEndereco<TenderEmit>("enderEmit", emit.enderEmit, campos::kEnderEmit));
  GerarCampos(*this, *no, emit, campos::kEmitTAR);
  return no;
}

template <typename E>
std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarEndereco(std::string_view Tag, const E& e, Tabela<E> Campos) {
  int cMun = e.cMun;
  std::string xMun = e.xMun;
  std::string UF = e.UF;
  if (Opcoes().NormatizarMunicipios) {
    if (cMun == 0 && xMun != "EXTERIOR") {
      // The table refuses an empty name; the code stays 0 and is alerted.
      if (!xMun.empty()) cMun = ObterCodigoMunicipio(xMun, UF, Opcoes().PathArquivoMunicipios);
    } else if (xMun.empty() && cMun != kCodigoExterior) {
      std::string uf = UF;
      xMun = ObterNomeMunicipio(cMun, uf, Opcoes().PathArquivoMunicipios);
      if (!uf.empty()) UF = uf;
    }
  }
  std::unique_ptr<TVozuXmlNode> no = CreateElement(Tag);
  for (const TDescricaoCampo<E>& c : Campos) {
    TVariant valor = c.Membro.Valor(e);
    if (c.Tag == "nro") valor = CompletarCodigo3Digitos(Opcoes().AjustarTagNro, vero::rtl::Trim(e.nro));
    else if (c.Tag == "cMun") valor = cMun;
    else if (c.Tag == "xMun") valor = xMun;
    else if (c.Tag == "UF") valor = UF;
    no->AppendChild(GerarCampoValor(*this, c, valor));
    if (c.Tag == "cMun" && !CodigoMunicipioValido(cMun))
      AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    else if (c.Tag == "UF" && !UFValida(UF))
      AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    else if constexpr (requires { e.cPais; }) {
      // 1 (listed) and -1 (wrong check digit) say nothing; 0 is alerted.
      if (c.Tag == "cPais" && CodigoPaisValido(e.cPais) == 0)
        AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    }
  }
  return no;
}

// ---- comp, agencia, infBPeSub ----

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarComp() {
  const TBPe& b = *bpe_;
  const TComp& comp = b.comp;
  const int cPais = comp.enderComp.cPais;
  const bool estrangeiro = !comp.idEstrangeiro.empty() || (cPais != 0 && cPais != kCodigoBrasil);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("comp");
  const auto& nome = campos::Linha<TComp>(campos::kComp, "xNome");
  no->AppendChild(GerarCampoValor(*this, nome,
                                  b.ide.tpAmb == TVozuTipoAmbiente::taHomologacao ? std::string(kCompradorHomologacao)
                                                                                  : comp.xNome));
  if (estrangeiro)
    no->AppendChild(GerarCampo(*this, campos::Linha<TComp>(campos::kComp, "idEstrangeiro"), comp));
  else
    no->AppendChild(AddCampoCNPJCPF("#47", "#48", comp.CNPJCPF, true, true));
  no->AppendChild(GerarCampo(*this, campos::Linha<TComp>(campos::kComp, "IE"), comp));
  no->AppendChild(GerarEndereco<TenderComp>("enderComp", comp.enderComp, campos::kEnderComp));
  return no;
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarAgencia() {
  const TAgencia& a = bpe_->agencia;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "agencia", a, campos::kAgencia);
  no->AppendChild(GerarEndereco<TenderComp>("enderAgencia", a.enderAgencia, campos::kEnderAgencia));
  return no;
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarInfBPeSub() {
  return GerarGrupo(*this, "infBPeSub", bpe_->infBPeSub, campos::kInfBPeSub);
}

// ---- passage, trips, values, payments ----

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarInfPassagem() {
  const TInfPassagem& p = bpe_->infPassagem;
  const int cUF = bpe_->ide.cUF;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infPassagem");
  for (const TDescricaoCampo<TInfPassagem>& c : campos::kInfPassagem) {
    if (c.Tag == "dhEmb") {
      no->AppendChild(CampoDataHora(*this, c, p.dhEmb, cUF));
    } else if (c.Tag == "dhValidade") {
      // No validity read is none written: day zero is no date the layout
      // takes, and the ticket never had it.
      if (p.dhValidade != 0) no->AppendChild(CampoDataHora(*this, c, p.dhValidade, cUF));
      else AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_vazio);
    } else {
      no->AppendChild(GerarCampo(*this, c, p));
    }
  }
  const TInfPassageiro& pas = p.infPassageiro;
  if (!pas.xNome.empty()) {
    std::unique_ptr<TVozuXmlNode> e = GerarGrupo(*this, "infPassageiro", pas, campos::kInfPassageiroNome);
    e->AppendChild(AddCampoCPF("#92", pas.CPF, kCodigoBrasil, false));
    GerarCampos(*this, *e, pas, campos::kInfPassageiro);
    no->AppendChild(std::move(e));
  }
  return no;
}

TNos TBPeXmlWriter::GerarInfViagem() {
  const int cUF = bpe_->ide.cUF;
  TNos r;
  for (const TInfViagemCollectionItem* v : bpe_->infViagem) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("infViagem");
    for (const TDescricaoCampo<TInfViagemCollectionItem>& c : campos::kInfViagem) {
      if (c.Tag == "dhViagem") no->AppendChild(CampoDataHora(*this, c, v->dhViagem, cUF));
      else if (c.Tag == "dhConexao") {
        if (v->tpTrecho == TTipoTrecho::ttConexao) no->AppendChild(CampoDataHora(*this, c, v->dhConexao, cUF));
      } else {
        no->AppendChild(GerarCampo(*this, c, *v));
      }
    }
    if (v->infTravessia.tpVeiculo != TTipoVeiculo::tvNenhum)
      no->AppendChild(GerarGrupo(*this, "infTravessia", v->infTravessia, campos::kInfTravessia));
    r.push_back(std::move(no));
  }
  AlertarOcorrencias(bpe_->infViagem.Count(), 1, 990, "#99", "infViagem", "Informações da Viagem");
  return r;
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarInfValorBPe() {
  const TinfValorBPe& v = bpe_->infValorBPe;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "infValorBPe", v, campos::kInfValorBPe);
  for (const TCompCollectionItem* c : v.Comp) no->AppendChild(GerarGrupo(*this, "Comp", *c, campos::kCompValor));
  AlertarOcorrencias(v.Comp.Count(), 1, 990, "#122", "Comp", "Componente do Valor do Bilhete");
  return no;
}

TNos TBPeXmlWriter::GerarPag() {
  TNos r;
  for (const TpagCollectionItem* p : bpe_->pag) {
    std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "pag", *p, campos::kPag);
    const bool cartao = p->tPag == TFormaPagamento::fpCartaoCredito || p->tPag == TFormaPagamento::fpCartaoDebito;
    if (cartao && (!p->CNPJ.empty() || p->tpIntegra != TtpIntegra::tiNaoInformado))
      no->AppendChild(GerarGrupo(*this, "card", *p, campos::kCard));
    r.push_back(std::move(no));
  }
  AlertarOcorrencias(bpe_->pag.Count(), 1, 10, "#160", "pag");
  return r;
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarPgtoVinc() {
  const TpgtoCollection& lista = bpe_->pgtoVinc.pgto;
  if (lista.Count() == 0) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("pgtoVinc");
  for (const TpgtoCollectionItem* p : lista) {
    std::unique_ptr<TVozuXmlNode> e = CreateElement("pgto");
    e->SetAttribute("nPag", std::to_string(p->nPag));
    e->SetAttribute("idTransacao", p->idTransacao);
    GerarCampos(*this, *e, *p, campos::kPgto);
    no->AppendChild(std::move(e));
  }
  AlertarOcorrencias(lista.Count(), 1, 99, "#42", "pgto");
  return no;
}

// ---- taxes ----

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarImp(const TImp& Imp, bool Viagem) {
  std::unique_ptr<TVozuXmlNode> no = CreateElement("imp");
  no->AppendChild(GerarICMS(Imp, Viagem));
  if (!Viagem) {
    GerarCampos(*this, *no, Imp, campos::kImp);
    if (Imp.ICMSUFFim.vBCUFFim != vero::rtl::Currency())
      no->AppendChild(GerarGrupo(*this, "ICMSUFFim", Imp.ICMSUFFim, campos::kICMSUFFim));
  }
  no->AppendChild(GerarIBSCBS(Imp.IBSCBS));
  if (!Viagem) GerarCampos(*this, *no, Imp, campos::kImpTotal);
  return no;
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarICMS(const TImp& Imp, bool Viagem) {
  const TICMS& icms = Imp.ICMS;
  const bool desonerado = icms.vICMSDeson > vero::rtl::Currency();
  std::string_view grupo;
  switch (icms.CST) {
    case TCSTIcms::cst00: grupo = "ICMS00"; break;
    case TCSTIcms::cst20: grupo = "ICMS20"; break;
    case TCSTIcms::cst40:
    case TCSTIcms::cst41:
    case TCSTIcms::cst51: grupo = "ICMS45"; break;
    case TCSTIcms::cst90: grupo = "ICMS90"; break;
    case TCSTIcms::cstSN: grupo = "ICMSSN"; break;
  }
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ICMS");
  std::unique_ptr<TVozuXmlNode> e = CreateElement(grupo);
  // On the ticket the simplified regime is written as situation 90.
  const TCSTIcms cst = (!Viagem && icms.CST == TCSTIcms::cstSN) ? TCSTIcms::cst90 : icms.CST;
  e->AppendChild(GerarCampoValor(*this, campos::kICMSCST[0], CSTIcmsBPeToStr(cst)));
  switch (icms.CST) {
    case TCSTIcms::cst00: GerarCampos(*this, *e, icms, campos::kICMS00); break;
    case TCSTIcms::cst20:
      GerarCampos(*this, *e, icms, campos::kICMS20);
      if (desonerado) GerarCampos(*this, *e, icms, campos::kICMS20Deson);
      break;
    case TCSTIcms::cst40:
    case TCSTIcms::cst41:
    case TCSTIcms::cst51:
      if (desonerado) GerarCampos(*this, *e, icms, campos::kICMS45Deson);
      break;
    case TCSTIcms::cst90:
      GerarCampos(*this, *e, icms, campos::kICMS90);
      if (desonerado) GerarCampos(*this, *e, icms, campos::kICMS90Deson);
      break;
    case TCSTIcms::cstSN: GerarCampos(*this, *e, icms, campos::kICMSSN); break;
  }
  no->AppendChild(std::move(e));
  if (Viagem) GerarCampos(*this, *no, Imp, campos::kImpViagem);
  return no;
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarIBSCBS(const TIBSCBS& g) {
  if (g.CST == TCSTIBSCBS::cstNenhum || g.cClassTrib.empty()) return nullptr;
  GerouIBSCBS = true;
  const TgCompraGovReduzido& gov = bpe_->ide.gCompraGov;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "IBSCBS", g, campos::kIBSCBS);
  if (g.indDoacao == TIndicadorEx::tieSim) GerarCampos(*this, *no, g, campos::kIBSCBSDoacao);

  if (ComGrupoIBSCBS(ModeloDF, g.CST)) {
    const TgIBSCBS& v = g.gIBSCBS;
    std::unique_ptr<TVozuXmlNode> e = GerarGrupo(*this, "gIBSCBS", v, campos::kGIBSCBS);
    // The three rate groups share their sub-groups' rules.
    auto aliquota = [&](std::string_view tag, const auto& grupo, auto tabAliquota, auto tabValor) {
      std::unique_ptr<TVozuXmlNode> a = GerarGrupo(*this, tag, grupo, tabAliquota);
      if (grupo.gDif.pDif > 0) a->AppendChild(GerarGrupo(*this, "gDif", grupo.gDif, campos::kGDif));
      if (grupo.gDevTrib.vDevTrib > 0) a->AppendChild(GerarGrupo(*this, "gDevTrib", grupo.gDevTrib, campos::kGDevTrib));
      if (grupo.gRed.pRedAliq > 0 || grupo.gRed.pAliqEfet > 0 || gov.pRedutor > 0)
        a->AppendChild(GerarGrupo(*this, "gRed", grupo.gRed, campos::kGRed));
      GerarCampos(*this, *a, grupo, tabValor);
      return a;
    };
    e->AppendChild(aliquota("gIBSUF", v.gIBSUF, Tabela<TgIBSUFValores>(campos::kGIBSUFAliquota),
                            Tabela<TgIBSUFValores>(campos::kGIBSUFValor)));
    e->AppendChild(aliquota("gIBSMun", v.gIBSMun, Tabela<TgIBSMunValores>(campos::kGIBSMunAliquota),
                            Tabela<TgIBSMunValores>(campos::kGIBSMunValor)));
    GerarCampos(*this, *e, v, campos::kGIBSCBSVIBS);
    e->AppendChild(aliquota("gCBS", v.gCBS, Tabela<TgCBSValores>(campos::kGCBSAliquota),
                            Tabela<TgCBSValores>(campos::kGCBSValor)));
    if (v.gTribRegular.CSTReg != TCSTIBSCBS::cstNenhum)
      e->AppendChild(GerarGrupo(*this, "gTribRegular", v.gTribRegular, campos::kGTribRegular));
    if (v.gTribCompraGov.pAliqIBSUF > 0 && gov.tpEnteGov != TtpEnteGov::tcgNenhum)
      e->AppendChild(GerarGrupo(*this, "gTribCompraGov", v.gTribCompraGov, campos::kGTribCompraGov));
    no->AppendChild(std::move(e));
  }
  const TgEstornoCred& est = g.gEstornoCred;
  if (est.vIBSEstCred > 0 || est.vCBSEstCred > 0)
    no->AppendChild(GerarGrupo(*this, "gEstornoCred", est, campos::kGEstornoCred));
  return no;
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarIBSCBSTot() {
  if (!GerouIBSCBS) return nullptr;
  const TIBSCBSTot& t = bpe_->total.IBSCBSTot;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "IBSCBSTot", t, campos::kIBSCBSTot);
  std::unique_ptr<TVozuXmlNode> ibs = CreateElement("gIBS");
  ibs->AppendChild(GerarGrupo(*this, "gIBSUF", t.gIBS.gIBSUF, campos::kGIBSUFTot));
  ibs->AppendChild(GerarGrupo(*this, "gIBSMun", t.gIBS.gIBSMun, campos::kGIBSMunTot));
  GerarCampos(*this, *ibs, t.gIBS, campos::kGIBSTot);
  no->AppendChild(std::move(ibs));
  no->AppendChild(GerarGrupo(*this, "gCBS", t.gCBS, campos::kGCBSTot));
  if (t.gEstornoCred.vIBSEstCred > 0 || t.gEstornoCred.vCBSEstCred > 0)
    no->AppendChild(GerarGrupo(*this, "gEstornoCred", t.gEstornoCred, campos::kGEstornoCred));
  return no;
}

// ---- BP-e TM ----

TNos TBPeXmlWriter::GerarDetBPeTM() {
  TNos r;
  for (const TdetBPeTMCollectionItem* v : bpe_->detBPeTM) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("detBPeTM");
    if (v->idEqpCont != 0) no->SetAttribute("idEqpCont", std::to_string(v->idEqpCont));
    GerarCampos(*this, *no, *v, campos::kDetBPeTM);
    for (const TdetCollectionItem* d : v->det) {
      std::unique_ptr<TVozuXmlNode> e = CreateElement("det");
      if (d->nViagem != 0) e->SetAttribute("nViagem", std::to_string(d->nViagem));
      const bool contadores = !d->nContInicio.empty() || !d->nContFim.empty();
      for (const TDescricaoCampo<TdetCollectionItem>& c : campos::kDet) {
        if ((c.Tag == "nContInicio" || c.Tag == "nContFim") && !contadores) continue;
        e->AppendChild(GerarCampo(*this, c, *d));
      }
      e->AppendChild(GerarImp(d->imp, true));
      for (const TdetCompCollectionItem* c : d->Comp) e->AppendChild(GerarGrupo(*this, "Comp", *c, campos::kDetComp));
      AlertarOcorrencias(d->Comp.Count(), 1, 990, "#122", "Comp", "Componente do Valor do Bilhete");
      no->AppendChild(std::move(e));
    }
    AlertarOcorrencias(v->det.Count(), 1, 990, "#48", "det");
    r.push_back(std::move(no));
  }
  AlertarOcorrencias(bpe_->detBPeTM.Count(), 1, 99, "#42", "detBPeTM");
  return r;
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarTotal() {
  const Ttotal& t = bpe_->total;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "total", t, campos::kTotal);
  no->AppendChild(GerarGrupo(*this, "ICMSTot", t, campos::kICMSTot));
  no->AppendChild(GerarIBSCBSTot());
  GerarCampos(*this, *no, t, campos::kTotalDFe);
  return no;
}

// ---- autXML, infAdic, infRespTec ----

TNos TBPeXmlWriter::GerarAutXML() {
  TNos r;
  for (const TautXMLCollectionItem* a : bpe_->autXML) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("autXML");
    no->AppendChild(AddCampoCNPJCPF("#305", "#306", a->CNPJCPF, true, true));
    r.push_back(std::move(no));
  }
  // Only the maximum counts: a ticket may name nobody.
  AlertarOcorrencias(bpe_->autXML.Count(), 0, 10, "#304", "autXML");
  return r;
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarInfAdic() {
  const TInfAdic& a = bpe_->infAdic;
  if (EmBranco(a.infAdFisco) && EmBranco(a.infCpl)) return nullptr;
  return GerarGrupo(*this, "infAdic", a, campos::kInfAdic);
}

std::unique_ptr<TVozuXmlNode> TBPeXmlWriter::GerarInfRespTec() {
  const TinfRespTec& r = bpe_->infRespTec;
  if (r.CNPJ.empty()) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infRespTec");
  no->AppendChild(AddCampoCNPJ("#311", r.CNPJ, kCodigoBrasil, true));
  GerarCampos(*this, *no, r, campos::kInfRespTec);
  if (IdCSRT != 0 && !CSRT.empty()) {
    no->AppendChild(GerarCampoValor(*this, campos::Linha<TinfRespTec>(campos::kInfRespTecCSRT, "idCSRT"), IdCSRT));
    no->AppendChild(GerarCampoValor(*this, campos::Linha<TinfRespTec>(campos::kInfRespTecCSRT, "hashCSRT"),
                                    CalcularHashCSRT(CSRT, ChaveBPe)));
  }
  return no;
}

}  // namespace vero::documents::bpe
