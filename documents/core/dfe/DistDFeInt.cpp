#include "documents/core/dfe/DistDFeInt.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {

namespace {

// The shared readers of an answer's children, under this file's short names.
constexpr auto& Filho = FilhoLocal;
constexpr auto& Texto = LerTextoFilho;
constexpr auto& Inteiro = LerInteiroFilho;
constexpr auto& Decimal = LerDecimalFilho;
constexpr auto& DataHora = LerDataHoraFilho;

using VozuDFeConversao::TSchemaDFe;
using VozuDFeConversao::TSituacaoDFe;

std::string CNPJouCPF(const TVozuXmlNode* ANo) {
  const std::string cnpj = Texto(ANo, "CNPJ");
  return cnpj.empty() ? Texto(ANo, "CPF") : cnpj;
}
VozuDFeConversao::TVozuTipoAmbiente Ambiente(const TVozuXmlNode* ANo) {
  return Texto(ANo, "tpAmb") == "2" ? VozuDFeConversao::TVozuTipoAmbiente::taHomologacao
                                    : VozuDFeConversao::TVozuTipoAmbiente::taProducao;
}
std::string NSU15(const std::string& ATexto) {
  return vero::foundation::Poem_Zeros(static_cast<int64_t>(vero::rtl::StrToInt64Def(vero::rtl::Trim(ATexto), 0)), 15);
}

}  // namespace

// ---- TDistDFeInt ----

TDistDFeInt::TDistDFeInt(std::string AVersao, std::string ANameSpace, std::string ATagGrupoMsg,
                         std::string ATagConsChDFe, std::string ATagChDFe, bool AGerarcUFAutor)
    : Versao(std::move(AVersao)), NameSpace(std::move(ANameSpace)), TagGrupoMsg(std::move(ATagGrupoMsg)),
      TagConsChDFe(std::move(ATagConsChDFe)), TagChDFe(std::move(ATagChDFe)), GerarcUFAutor(AGerarcUFAutor) {}

void TDistDFeInt::GerarXML(std::string& AXML) {
  std::string uf;
  if (GerarcUFAutor && cUFAutor > 0) uf = "<cUFAutor>" + std::to_string(cUFAutor) + "</cUFAutor>";

  CNPJCPF = vero::foundation::OnlyAlphaNum(CNPJCPF);
  std::string parte;
  const size_t n = CNPJCPF.size();
  if (n == 0)
    parte = "<CPF></CPF>";
  else if (n <= 11)
    parte = "<CPF>" + vero::foundation::PadLeft(CNPJCPF, 11, '0') + "</CPF>";
  else
    parte = "<CNPJ>" + vero::foundation::PadLeft(CNPJCPF, 14, '0') + "</CNPJ>";

  std::string consulta;
  if (!NSU.empty())
    consulta = "<consNSU><NSU>" + NSU15(NSU) + "</NSU></consNSU>";
  else if (!chDFe.empty())
    consulta = "<" + TagConsChDFe + "><" + TagChDFe + ">" + chDFe + "</" + TagChDFe + "></" + TagConsChDFe + ">";
  else
    consulta = "<distNSU><ultNSU>" + NSU15(ultNSU) + "</ultNSU></distNSU>";

  AXML = "<distDFeInt " + NameSpace + " versao=\"" + Versao + "\"><tpAmb>" +
         VozuDFeConversao::TipoAmbienteToStr(tpAmb) + "</tpAmb>" + uf + parte + consulta + "</distDFeInt>";
  if (!TagGrupoMsg.empty()) AXML = "<" + TagGrupoMsg + ">" + AXML + "</" + TagGrupoMsg + ">";
}

// ---- TRetDistDFeInt ----

TdocZipCollectionItem& TdocZipCollection::New() {
  fItens.push_back(std::make_unique<TdocZipCollectionItem>());
  return *fItens.back();
}

TRetDistDFeInt::TRetDistDFeInt(TVozuDFe* AOwner, std::string ATagDFe) : TagDFe(std::move(ATagDFe)), fOwner(AOwner) {}

void TRetDistDFeInt::LerArquivo(const std::string& ANomeArquivo) {
  XmlRetorno = vero::foundation::CarregarArquivo(ANomeArquivo);
}

bool TRetDistDFeInt::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument documento;
    documento.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = documento.Root();
    if (raiz == nullptr) return false;
    versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
    tpAmb = Ambiente(raiz);
    verAplic = Texto(raiz, "verAplic");
    cStat = Inteiro(raiz, "cStat");
    // The parser gives UTF-8, the program's own encoding: no conversion.
    xMotivo = Texto(raiz, "xMotivo");
    dhResp = DataHora(raiz, "dhResp");
    ultNSU = Texto(raiz, "ultNSU");
    maxNSU = Texto(raiz, "maxNSU");
    bool todos = true;
    if (const TVozuXmlNode* lote = Filho(raiz, "loteDistDFeInt")) {
      docZip.Clear();
      // An entry that cannot be read must not take the others with it.
      for (const TVozuXmlNode* zip : lote->ChildNodes().FindAllLocal("docZip"))
        if (!LerDocZip(*zip)) todos = false;
    }
    return todos;
  } catch (const std::exception&) {
    return false;
  }
}

bool TRetDistDFeInt::LerDocZip(const TVozuXmlNode& AZip) {
  TdocZipCollectionItem& item = docZip.New();
  item.NSU = LerConteudoAtributo(AZip.Attributes().Find("NSU"));
  item.SchemaTexto = LerConteudoAtributo(AZip.Attributes().Find("schema"));
  item.InfZip = AZip.Content();
  try {
    item.schema = vknConversao::StrToSchemaDFe(item.SchemaTexto);
    LerDocumento(item);
    return true;
  } catch (const std::exception& e) {
    // What came stays; what was read of it goes, so that the entry counts
    // as no document of any kind.
    TdocZipCollectionItem ilegivel;
    ilegivel.NSU = item.NSU;
    ilegivel.SchemaTexto = item.SchemaTexto;
    ilegivel.schema = item.schema;
    ilegivel.InfZip = item.InfZip;
    ilegivel.Erro = e.what();
    item = std::move(ilegivel);
    return false;
  }
}

void TRetDistDFeInt::LerDocumento(TdocZipCollectionItem& item) {
  std::string texto;
  try {
    // Under the answers' bound: a small entry may unpack to gigabytes.
    texto = vero::foundation::DeCompressLimitado(vero::foundation::DecodeBase64(item.InfZip),
                                                 vero::foundation::LimiteResposta());
  } catch (const std::exception& e) {
    if (!vero::foundation::TextoEhBase64(vero::rtl::Trim(item.InfZip)))
      throw vero::rtl::Exception("Conteúdo do docZip não é Base64 válido");
    throw vero::rtl::Exception(std::string("Conteúdo do docZip não pôde ser descompactado: ") + e.what());
  }

  TVozuXmlDocument documento;
  try {
    documento.LoadFromXml(texto);
  } catch (const std::exception& e) {
    if (!vero::foundation::TextoEhBase64(vero::rtl::Trim(item.InfZip)))
      throw vero::rtl::Exception("Conteúdo do docZip não é Base64 válido");
    throw vero::rtl::Exception(std::string("Documento do docZip não é um XML válido: ") + e.what());
  }
  const TVozuXmlNode* r = documento.Root();
  if (r == nullptr) return;
  const std::string nome = r->Name();
  const std::string ch = "ch" + TagDFe;
  const std::string xml = vero::foundation::InserirDeclaracaoXMLSeNecessario(r->OuterXml());
  auto evento = [&](std::string_view codigo) {
    bool ok = false;
    return vknConversao::StrToTpEventoDFe(ok, codigo, TagDFe);
  };

  if (nome == "res" + TagDFe) {
    TresDFe& res = item.resDFe;
    res.chDFe = Texto(r, ch);
    res.CNPJCPF = CNPJouCPF(r);
    res.xNome = Texto(r, "xNome");
    res.IE = Texto(r, "IE");
    res.dhEmi = DataHora(r, "dhEmi");
    bool ok = false;
    res.tpNF = vknConversao::StrToTpNF(ok, Texto(r, "tpNF"));
    res.vNF = Decimal(r, "vNF");
    res.digVal = Texto(r, "digVal");
    res.dhRecbto = DataHora(r, "dhRecbto");
    res.nProt = Texto(r, "nProt");
    const std::string sit = Texto(r, "cSitNFe");
    if (sit == "2") res.cSitDFe = TSituacaoDFe::snDenegado;
    else if (sit == "3") res.cSitDFe = TSituacaoDFe::snCancelado;
    else if (sit == "4") res.cSitDFe = TSituacaoDFe::snEncerrado;
    else res.cSitDFe = TSituacaoDFe::snAutorizado;
    item.XML = xml;
  }
  if (nome == "resEvento") {
    TresEvento& res = item.resEvento;
    res.chDFe = Texto(r, ch);
    res.CNPJCPF = CNPJouCPF(r);
    res.cOrgao = Inteiro(r, "cOrgao");
    res.dhEvento = DataHora(r, "dhEvento");
    res.tpEvento = evento(Texto(r, "tpEvento"));
    res.nSeqEvento = static_cast<int16_t>(Inteiro(r, "nSeqEvento"));
    res.xEvento = Texto(r, "xEvento");
    res.dhRecbto = DataHora(r, "dhRecbto");
    res.nProt = Texto(r, "nProt");
    item.XML = xml;
  }
  const std::string minusc = vero::rtl::LowerCase(TagDFe);
  if (nome == minusc + "Proc" || nome == minusc + "OSProc" || nome == minusc + "SimpProc" || nome == "GTVeProc") {
    TresDFe& res = item.resDFe;
    const TVozuXmlNode* doc = Filho(r, TagDFe);
    if (TagDFe == "CTe" && doc == nullptr) doc = Filho(r, "CTeOS");
    if (TagDFe == "CTe" && doc == nullptr) doc = Filho(r, "CTeSimp");
    if (doc == nullptr) throw vero::rtl::Exception("Documento " + TagDFe + " não encontrado em " + nome);
    const TVozuXmlNode* inf = Filho(doc, TagDFe == "CTe" ? std::string("infCte") : "inf" + TagDFe);
    if (inf != nullptr) {
      const std::string id = LerConteudoAtributo(inf->Attributes().Find("Id"));
      res.chDFe = id.size() > 44 ? id.substr(id.size() - 44) : id;
      const TVozuXmlNode* ide = Filho(inf, "ide");
      res.dhEmi = DataHora(ide, "dhEmi");
      if (res.dhEmi == 0) res.dhEmi = LerConteudoTag(Filho(ide, "dEmi"), TFormatoCampo::fcData).AsDateTime();
      bool ok = false;
      res.tpNF = vknConversao::StrToTpNF(ok, Texto(ide, "tpNF"));
      const TVozuXmlNode* emit = Filho(inf, "emit");
      res.CNPJCPF = CNPJouCPF(emit);
      res.xNome = Texto(emit, "xNome");
      res.IE = Texto(emit, "IE");
      if (const TVozuXmlNode* total = Filho(inf, "total")) res.vNF = Decimal(Filho(total, "ICMSTot"), "vNF");
      if (const TVozuXmlNode* prest = Filho(inf, "vPrest")) res.vNF = Decimal(prest, "vTPrest");
    }
    if (const TVozuXmlNode* prot = Filho(Filho(r, "prot" + TagDFe), "infProt")) {
      res.digVal = Texto(prot, "digVal");
      res.dhRecbto = DataHora(prot, "dhRecbto");
      res.nProt = Texto(prot, "nProt");
      switch (Inteiro(prot, "cStat")) {
        case 100: res.cSitDFe = TSituacaoDFe::snAutorizado; break;
        case 101: res.cSitDFe = TSituacaoDFe::snCancelado; break;
        case 110: res.cSitDFe = TSituacaoDFe::snDenegado; break;
        case 132: res.cSitDFe = TSituacaoDFe::snEncerrado; break;
        default: break;
      }
    }
    item.XML = xml;
  }
  if (nome == "procEvento" + TagDFe) {
    TprocEvento& proc = item.procEvento;
    const TVozuXmlNode* v = Filho(r, "evento");
    if (v == nullptr) v = Filho(r, "evento" + TagDFe);
    if (v != nullptr) {
      const TVozuXmlNode* i = Filho(v, "infEvento");
      if (i == nullptr) throw vero::rtl::Exception("infEvento não encontrado");
      proc.Id = LerConteudoAtributo(i->Attributes().Find("Id"));
      proc.tpAmb = Ambiente(i);
      proc.CNPJCPF = CNPJouCPF(i);
      proc.chDFe = Texto(i, ch);
      proc.dhEvento = DataHora(i, "dhEvento");
      proc.tpEvento = evento(Texto(i, "tpEvento"));
      proc.nSeqEvento = Inteiro(i, "nSeqEvento");
      proc.verEvento = Texto(i, "verEvento");
      if (const TVozuXmlNode* q = Filho(i, "detEvento")) {
        TprocEvento_DetEvento& det = proc.detEvento;
        det.versao = LerConteudoAtributo(q->Attributes().Find("versao"));
        det.nProt = Texto(q, "nProt");
        det.xJust = Texto(q, "xJust");
        det.xCorrecao = Texto(q, "xCorrecao");
        det.descEvento = Texto(q, "descEvento");
        det.tpAutor = Inteiro(q, "tpAutor");
        det.verAplic = Texto(q, "verAplic");
        if (const TVozuXmlNode* cte = Filho(q, "CTe")) {
          det.CTe.chCTe = Texto(cte, "chCTe");
          bool ok = false;
          det.CTe.modal = vknConversao::StrToModal(ok, Texto(cte, "modal"));
          det.CTe.dhEmi = DataHora(cte, "dhEmi");
          det.CTe.nProt = Texto(cte, "nProt");
          det.CTe.dhRecbto = DataHora(cte, "dhRecbto");
        }
        if (const TVozuXmlNode* emit = Filho(q, "emit")) {
          det.emit.CNPJ = Texto(emit, "CNPJ");
          det.emit.IE = Texto(emit, "IE");
          det.emit.xNome = Texto(emit, "xNome");
        }
        det.itensAverbados.clear();
        for (const TVozuXmlNode* a : q->ChildNodes().FindAllLocal("itensAverbados")) {
          TitensAverbadosCollectionItem& it = det.itensAverbados.emplace_back();
          it.dhEmbarque = DataHora(a, "dhEmbarque");
          it.dhAverbacao = DataHora(a, "dhAverbacao");
          it.nDue = Texto(a, "nDue");
          it.nItem = Inteiro(a, "nItem");
          it.nItemDue = Inteiro(a, "nItemDue");
          it.qItem = LerConteudoTag(Filho(a, "qItem"), TFormatoCampo::fcDecimal4).AsDouble();
          it.motAlteracao = Inteiro(a, "motAlteracao");
        }
      }
      item.XML = xml;
    }
    for (const std::string& nomeRet : {std::string("retEvento"), "retEvento" + TagDFe}) {
      const TVozuXmlNode* inf = Filho(Filho(r, nomeRet), "infEvento");
      if (inf == nullptr) continue;
      TprocEvento_RetInfEvento& ret = proc.RetInfEvento;
      ret.Id = LerConteudoAtributo(inf->Attributes().Find("Id"));
      ret.tpAmb = Ambiente(inf);
      ret.verAplic = Texto(inf, "verAplic");
      ret.cOrgao = Inteiro(inf, "cOrgao");
      ret.cStat = Inteiro(inf, "cStat");
      ret.xMotivo = Texto(inf, "xMotivo");
      ret.chDFe = Texto(inf, ch);
      ret.tpEvento = evento(Texto(inf, "tpEvento"));
      ret.xEvento = Texto(inf, "xEvento");
      ret.nSeqEvento = Inteiro(inf, "nSeqEvento");
      ret.CNPJDest = Texto(inf, "CNPJDest");
      ret.dhRegEvento = DataHora(inf, "dhRegEvento");
      ret.nProt = Texto(inf, "nProt");
    }
  }

  // A document the family does not read, or a schema without a rule, gets
  // no proposal (rather than a bare delimiter or a name without a key).
  if (item.XML.empty()) return;
  const std::string arquivo = NomeProposto(item);
  if (arquivo.empty()) return;
  const std::string pasta = PastaProposta(item);
  item.NomeArq = pasta.empty() ? arquivo : vero::rtl::IncludeTrailingPathDelimiter(pasta) + arquivo;
}

std::string TRetDistDFeInt::PastaProposta(TdocZipCollectionItem& AItem) {
  if (fOwner == nullptr) return {};
  TArquivosConf& arq = fOwner->Configuracoes().Arquivos();
  switch (AItem.schema) {
    case TSchemaDFe::schresNFe:
    case TSchemaDFe::schprocNFe:
    case TSchemaDFe::schprocCTe:
    case TSchemaDFe::schprocCTeOS:
    case TSchemaDFe::schprocMDFe:
    case TSchemaDFe::schprocGTVe:
    case TSchemaDFe::schprocCTeSimp:
      return arq.GetPathDownload(AItem.resDFe.xNome, AItem.resDFe.CNPJCPF, AItem.resDFe.IE, AItem.resDFe.dhEmi);
    case TSchemaDFe::schresEvento:
      return arq.GetPathEvento(AItem.resEvento.tpEvento, AItem.resDFe.xNome, AItem.resEvento.CNPJCPF,
                               AItem.resDFe.IE, AItem.resEvento.dhEvento);
    case TSchemaDFe::schprocEventoNFe:
    case TSchemaDFe::schprocEventoCTe:
    case TSchemaDFe::schprocEventoMDFe:
      return arq.GetPathEvento(AItem.procEvento.tpEvento, AItem.resDFe.xNome, AItem.procEvento.CNPJCPF,
                               AItem.resDFe.IE, AItem.procEvento.dhEvento);
    default:
      return {};
  }
}

std::string TRetDistDFeInt::NomeProposto(const TdocZipCollectionItem& AItem) const {
  switch (AItem.schema) {
    case TSchemaDFe::schresNFe:
      return AItem.resDFe.chDFe + "-resNFe.xml";
    case TSchemaDFe::schresEvento:
      return vero::foundation::OnlyNumber(vknConversao::TpEventoToStr(AItem.resEvento.tpEvento) +
                                          AItem.resEvento.chDFe +
                                          vero::foundation::IntToStrZero(AItem.resEvento.nSeqEvento, 2)) +
             "-resEventoNFe.xml";
    case TSchemaDFe::schprocNFe:
      return AItem.resDFe.chDFe + "-nfe.xml";
    case TSchemaDFe::schprocEventoNFe:
      return ExtrairChaveAcesso(AItem.procEvento.Id) + "-procEventoNFe.xml";
    case TSchemaDFe::schprocCTe:
    case TSchemaDFe::schprocCTeOS:
    case TSchemaDFe::schprocGTVe:
    case TSchemaDFe::schprocCTeSimp:
      return AItem.resDFe.chDFe + "-cte.xml";
    case TSchemaDFe::schprocEventoCTe:
      return ExtrairChaveAcesso(AItem.procEvento.Id) + "-procEventoCTe.xml";
    case TSchemaDFe::schprocMDFe:
      return AItem.resDFe.chDFe + "-mdfe.xml";
    case TSchemaDFe::schprocEventoMDFe:
      return ExtrairChaveAcesso(AItem.procEvento.Id) + "-procEventoMDFe.xml";
    default:
      return {};
  }
}

}  // namespace vero::documents
