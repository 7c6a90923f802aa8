#include "monitor/answer/VozuObjectSerializer.h"

#include <libxml/tree.h>
#include <libxml/parser.h>

#include <cmath>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/answer/VozuRtti.h"

namespace vero::monitor {

using vero::rtl::Format;
using vero::rtl::IntToStr;
using vero::rtl::Trim;

// ---- base ----

std::string TVozuObjectSerializer::Serializar(const TVozuLibRespostaBase& resposta) const {
  switch (fTipo) {
    case TVozuLibRespostaTipo::resXML: return SerializarXML(resposta);
    case TVozuLibRespostaTipo::resJSON: return SerializarJSON(resposta);
    default: return SerializarINI(resposta);
  }
}

std::string TVozuObjectSerializer::SerializarXML(const TVozuLibRespostaBase&) const { return std::string(); }
std::string TVozuObjectSerializer::SerializarINI(const TVozuLibRespostaBase&) const { return std::string(); }
std::string TVozuObjectSerializer::SerializarJSON(const TVozuLibRespostaBase&) const { return std::string(); }

namespace {

// ---- what the three formats share ----

// What an object held by a property is, tested in this order.
enum class TPapel { Colecao, Lista, Resposta, Objeto };

TPapel PapelDe(const TRttiObject& objeto) {
  if (dynamic_cast<const TCollectionBase*>(&objeto)) return TPapel::Colecao;
  if (dynamic_cast<const TObjectListBase*>(&objeto)) return TPapel::Lista;
  if (dynamic_cast<const TVozuLibRespostaBase*>(&objeto)) return TPapel::Resposta;
  return TPapel::Objeto;
}

const TVozuLibRespostaBase* ComoResposta(const TRttiObject* objeto) {
  return dynamic_cast<const TVozuLibRespostaBase*>(objeto);
}

std::string Numero3(int numero) { return Format("%.3d", {numero}); }

enum class TData { Nenhuma, Data, Hora, DataHora };

TData TipoData(const TTypeInfo* tipo) {
  if (tipo == &cTipoTDate) return TData::Data;
  if (tipo == &cTipoTTime) return TData::Hora;
  if (tipo == &cTipoTDateTime) return TData::DataHora;
  return TData::Nenhuma;
}

// "[a,b]", line breaks removed.
std::string TextoConjunto(const TValue& valor) {
  const uint64_t bits = valor.AsSet();
  const auto& nomes = valor.TypeInfo()->ElementNames;
  std::string texto = "[";
  bool primeiro = true;
  for (size_t i = 0; i < nomes.size(); ++i) {
    if (((bits >> i) & 1u) == 0) continue;
    if (!primeiro) texto += ',';
    texto += nomes[i];
    primeiro = false;
  }
  texto += ']';
  return vero::foundation::ChangeLineBreak(texto, "");
}

// Local time written as if it were UTC, as the clients expect.
std::string DataISO(vero::rtl::TDateTime valor) {
  int ano, mes, dia, hora, minuto, segundo, milissegundo;
  vero::rtl::DecodeDateTime(valor, ano, mes, dia, hora, minuto, segundo, milissegundo);
  return Format("%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3dZ", {ano, mes, dia, hora, minuto, segundo, milissegundo});
}

// Floats, dates and times of XML and INI (process settings).
std::string TextoFloat(const TValue& valor, bool dataISO) {
  const double d = valor.AsExtended();
  switch (TipoData(valor.TypeInfo())) {
    case TData::Data:
      if (d <= 0) return std::string();
      return dataISO ? DataISO(d) : vero::rtl::DateToStr(d);
    case TData::Hora:
      return d <= 0 ? std::string() : vero::rtl::TimeToStr(d);
    case TData::DataHora:
      if (d <= 0) return std::string();
      return dataISO ? DataISO(d) : vero::rtl::DateTimeToStr(d);
    case TData::Nenhuma:
      break;
  }
  return vero::rtl::FloatToStr(d);
}

// Walks an object for a format: the format gives the text of each value
// (none for kinds it does not write) and writes values, held objects and
// arrays into its destination (Destino: where the object's properties go).
template <class Formato, class Destino>
class TPercurso {
 protected:
  void Propriedades(const TRttiObject& objeto, const Destino& destino) {
    for (const TRttiProperty& p : ListarPropriedades(objeto)) {
      if (!p.IsReadable()) continue;
      const TValue valor = p.GetValue(objeto);
      const std::string nome(p.Name());
      switch (valor.Kind()) {
        case TTypeKind::tkClass:
          if (const TRttiObject* filho = valor.AsObject()) Filho(*filho, nome, destino);
          break;
        case TTypeKind::tkDynArray:
        case TTypeKind::tkArray:
          Self().Arranjo(valor, nome, destino);
          break;
        default:
          if (std::optional<std::string> texto = Self().Valor(valor)) Self().Escrever(destino, nome, *texto);
          break;
      }
    }
  }

 private:
  Formato& Self() { return static_cast<Formato&>(*this); }

  // Collections and lists item by item (a list item may be an answer
  // record), answer records under their Secao, other objects under the
  // property's name.
  void Filho(const TRttiObject& filho, const std::string& nome, const Destino& destino) {
    const TPapel papel = PapelDe(filho);
    switch (papel) {
      case TPapel::Colecao:
      case TPapel::Lista: {
        const auto& conteiner = static_cast<const TRttiContainer&>(filho);
        const Destino itens = Self().Itens(destino);
        for (int i = 0; i < conteiner.RttiCount(); ++i) {
          const TRttiObject* item = conteiner.RttiItem(i);
          if (!item) continue;
          const TVozuLibRespostaBase* registro = papel == TPapel::Lista ? ComoResposta(item) : nullptr;
          if (registro)
            Self().Registro(*registro, itens);
          else
            Self().ItemNumerado(*item, nome, i + 1, itens);
        }
        break;
      }
      case TPapel::Resposta:
        Self().Registro(static_cast<const TVozuLibRespostaBase&>(filho), destino);
        break;
      case TPapel::Objeto:
        Self().Objeto(filho, nome, destino);
        break;
    }
  }
};

// ---- INI ----

struct TSecaoINI {
  std::string secao;
  std::string prefixo;  // numbers the sections of collections inside a collection item
};

class TEscritorINI : public TPercurso<TEscritorINI, TSecaoINI> {
  friend class TPercurso<TEscritorINI, TSecaoINI>;

 public:
  void Gravar(const TRttiObject& objeto, const std::string& secao, const std::string& prefixo) {
    AbrirSecao(secao);
    Propriedades(objeto, TSecaoINI{secao, prefixo});
  }

  std::string Texto() {
    fIni.EraseSectionsWithoutKeys();
    vero::rtl::TStringList linhas;
    fIni.GetStrings(linhas);
    return linhas.Text();
  }

 private:
  static std::optional<std::string> Valor(const TValue& valor) {
    switch (valor.Kind()) {
      case TTypeKind::tkString: return vero::foundation::ChangeLineBreak(valor.AsString(), "");
      case TTypeKind::tkInteger:
      case TTypeKind::tkInt64: return IntToStr(valor.AsInt64());
      case TTypeKind::tkEnumeration: return IntToStr(valor.AsOrdinal());
      case TTypeKind::tkBool: return std::string(valor.AsBoolean() ? "1" : "0");
      case TTypeKind::tkSet: return TextoConjunto(valor);
      case TTypeKind::tkFloat: return TextoFloat(valor, false);
      default: return std::nullopt;
    }
  }

  void Escrever(const TSecaoINI& destino, const std::string& nome, const std::string& texto) {
    fIni.WriteString(destino.secao, nome, texto);
  }

  static TSecaoINI Itens(const TSecaoINI& destino) { return destino; }

  void ItemNumerado(const TRttiObject& item, const std::string& nome, int numero, const TSecaoINI& destino) {
    const std::string sufixo = destino.prefixo + Numero3(numero);
    Gravar(item, nome + sufixo, sufixo);
  }

  void Registro(const TVozuLibRespostaBase& registro, const TSecaoINI&) {
    Gravar(registro, registro.Secao(), std::string());
  }

  void Objeto(const TRttiObject& objeto, const std::string& nome, const TSecaoINI&) {
    Gravar(objeto, nome, std::string());
  }

  // The objects of an array; any other element raises the typecast error.
  void Arranjo(const TValue& valor, const std::string& nome, const TSecaoINI&) {
    for (int i = 0; i < valor.GetArrayLength(); ++i) {
      const TRttiObject* elemento = valor.GetArrayElement(i).AsObject();
      if (!elemento) continue;
      if (const TVozuLibRespostaBase* registro = ComoResposta(elemento))
        Gravar(*registro, registro->Secao(), std::string());
      else
        Gravar(*elemento, nome + IntToStr(i), std::string());
    }
  }

  // The store makes a section with its first key; opening it at once keeps
  // the sections in the order their objects are visited. Names are kept
  // upper-cased, as sections are found, so that an answer of thousands of
  // records is not listed again for each one.
  void AbrirSecao(const std::string& secao) {
    if (!fAbertas.insert(vero::rtl::UpperCase(secao)).second) return;
    fIni.WriteString(secao, "-", "");
    fIni.DeleteKey(secao, "-");
  }

  vero::rtl::TMemIniFile fIni;
  std::unordered_set<std::string> fAbertas;
};

// ---- XML ----

struct TLiberaDoc {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

void ValidarNomeXML(const std::string& nome) {
  if (nome.empty() || nome.find('\0') != std::string::npos || xmlValidateName(X(nome), 0) != 0)
    throw vero::rtl::Exception("Nome inválido para elemento XML: \"" + nome + "\"");
}

std::string SemBrancos(const std::string& secao) {
  return vero::rtl::StringReplace(secao, " ", "_", vero::rtl::rfReplaceAll);
}

class TEscritorXML : public TPercurso<TEscritorXML, xmlNode*> {
  friend class TPercurso<TEscritorXML, xmlNode*>;

 public:
  explicit TEscritorXML(const std::string& raiz) {
    static const bool iniciado = (xmlInitParser(), true);
    (void)iniciado;
    fDoc.reset(xmlNewDoc(BAD_CAST "1.0"));
    if (!fDoc) throw std::bad_alloc();
    ValidarNomeXML(raiz);
    xmlNode* no = xmlNewDocNode(fDoc.get(), nullptr, X(raiz), nullptr);
    if (!no) throw std::bad_alloc();
    xmlDocSetRootElement(fDoc.get(), no);
  }

  void Gravar(const TRttiObject& objeto) { Propriedades(objeto, xmlDocGetRootElement(fDoc.get())); }

  std::string Texto() const {
    xmlChar* memoria = nullptr;
    int tamanho = 0;
    xmlDocDumpFormatMemoryEnc(fDoc.get(), &memoria, &tamanho, "UTF-8", 0);
    if (!memoria) throw std::bad_alloc();
    std::string texto(reinterpret_cast<const char*>(memoria), static_cast<size_t>(tamanho));
    xmlFree(memoria);
    return texto;
  }

 private:
  static std::optional<std::string> Valor(const TValue& valor) {
    switch (valor.Kind()) {
      case TTypeKind::tkString: return Trim(valor.AsString());
      case TTypeKind::tkInteger:
      case TTypeKind::tkInt64: return IntToStr(valor.AsInt64());
      case TTypeKind::tkEnumeration: return IntToStr(valor.AsOrdinal());
      case TTypeKind::tkBool: return std::string(valor.AsBoolean() ? "-1" : "0");
      case TTypeKind::tkSet: return TextoConjunto(valor);
      case TTypeKind::tkFloat: return TextoFloat(valor, true);
      default: return std::nullopt;
    }
  }

  // A child element; an empty text gives an empty element.
  static xmlNode* Escrever(xmlNode* pai, const std::string& nome, const std::string& texto) {
    ValidarNomeXML(nome);
    xmlNode* no = xmlNewTextChild(pai, nullptr, X(nome), texto.empty() ? nullptr : X(texto));
    if (!no) throw std::bad_alloc();
    return no;
  }

  static xmlNode* Itens(xmlNode* pai) { return Escrever(pai, "Itens", std::string()); }

  void ItemNumerado(const TRttiObject& item, const std::string& nome, int, xmlNode* pai) {
    Propriedades(item, Escrever(pai, nome, std::string()));
  }

  void Registro(const TVozuLibRespostaBase& registro, xmlNode* pai) {
    Propriedades(registro, Escrever(pai, SemBrancos(registro.Secao()), std::string()));
  }

  void Objeto(const TRttiObject& objeto, const std::string& nome, xmlNode* pai) {
    Propriedades(objeto, Escrever(pai, nome, std::string()));
  }

  static void Arranjo(const TValue&, const std::string&, xmlNode*) {}

  std::unique_ptr<xmlDoc, TLiberaDoc> fDoc;
};

// ---- JSON ----

std::string TextoJSON(std::string_view s) {
  static constexpr char cHex[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(s.size() + 2);
  r += '"';
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    switch (c) {
      case '"': r += "\\\""; break;
      case '\\': r += "\\\\"; break;
      case '\b': r += "\\b"; break;
      case '\f': r += "\\f"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '\t': r += "\\t"; break;
      default:
        if (b < 0x20) {
          r += "\\u00";
          r += cHex[b >> 4];
          r += cHex[b & 0xF];
        } else {
          r += c;
        }
    }
  }
  r += '"';
  return r;
}

using TMembros = std::vector<std::string>;

class TEscritorJSON : public TPercurso<TEscritorJSON, TMembros*> {
  friend class TPercurso<TEscritorJSON, TMembros*>;

 public:
  // The object's members in braces.
  std::string Gravar(const TRttiObject& objeto) {
    TMembros membros;
    Propriedades(objeto, &membros);
    if (membros.empty()) return "{}";
    std::string texto = "{ ";
    for (size_t i = 0; i < membros.size(); ++i) {
      if (i > 0) texto += ", ";
      texto += membros[i];
    }
    texto += " }";
    return texto;
  }

  static void Escrever(TMembros* membros, const std::string& nome, const std::string& valor) {
    membros->push_back(TextoJSON(nome) + " : " + valor);
  }

 private:
  static std::optional<std::string> Valor(const TValue& valor) {
    switch (valor.Kind()) {
      case TTypeKind::tkString: return TextoJSON(Trim(valor.AsString()));
      case TTypeKind::tkInteger:
      case TTypeKind::tkInt64: return IntToStr(valor.AsInt64());
      case TTypeKind::tkEnumeration: return IntToStr(valor.AsOrdinal());
      case TTypeKind::tkBool: return std::string(valor.AsBoolean() ? "true" : "false");
      case TTypeKind::tkSet: return TextoJSON(TextoConjunto(valor));
      case TTypeKind::tkFloat: {
        if (TipoData(valor.TypeInfo()) != TData::Nenhuma) return TextoJSON(TextoFloat(valor, true));
        const double d = valor.AsExtended();
        // JSON has no spelling for these.
        if (!std::isfinite(d)) return std::string("null");
        return vero::rtl::FloatToStr(d, vero::rtl::TFormatSettings::Invariant());
      }
      default: return std::nullopt;
    }
  }

  static TMembros* Itens(TMembros* membros) { return membros; }

  void ItemNumerado(const TRttiObject& item, const std::string& nome, int numero, TMembros* membros) {
    Escrever(membros, nome + Numero3(numero), Gravar(item));
  }

  void Registro(const TVozuLibRespostaBase& registro, TMembros* membros) {
    Escrever(membros, registro.Secao(), Gravar(registro));
  }

  void Objeto(const TRttiObject& objeto, const std::string& nome, TMembros* membros) {
    Escrever(membros, nome, Gravar(objeto));
  }

  static void Arranjo(const TValue&, const std::string&, TMembros*) {}
};

}  // namespace

// ---- the three formats ----

std::string TVozuRttiSerializer::SerializarINI(const TVozuLibRespostaBase& resposta) const {
  TEscritorINI ini;
  ini.Gravar(resposta, resposta.Secao(), std::string());
  return ini.Texto();
}

std::string TVozuRttiSerializer::SerializarXML(const TVozuLibRespostaBase& resposta) const {
  TEscritorXML xml(resposta.Secao());
  xml.Gravar(resposta);
  return xml.Texto();
}

std::string TVozuRttiSerializer::SerializarJSON(const TVozuLibRespostaBase& resposta) const {
  TEscritorJSON json;
  TMembros raiz;
  TEscritorJSON::Escrever(&raiz, resposta.Secao(), json.Gravar(resposta));
  return "{ " + raiz.front() + " }";
}

}  // namespace vero::monitor
