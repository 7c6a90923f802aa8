#include "monitor/answer/VozuObjectSerializer.h"

#include <libxml/tree.h>
#include <libxml/parser.h>

#include <cmath>
#include <memory>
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

// Item count and item i of a collection or a list.
int QuantidadeItens(const TRttiObject& objeto) {
  if (auto* c = dynamic_cast<const TCollectionBase*>(&objeto)) return c->RttiCount();
  return static_cast<const TObjectListBase&>(objeto).RttiCount();
}

const TRttiObject* Item(const TRttiObject& objeto, int indice) {
  if (auto* c = dynamic_cast<const TCollectionBase*>(&objeto)) return c->RttiItem(indice);
  return static_cast<const TObjectListBase&>(objeto).RttiItem(indice);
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

// ---- INI ----

class TEscritorINI {
 public:
  // Writes objeto into secao; prefixo numbers the sections of its collections.
  void Objeto(const TRttiObject& objeto, const std::string& secao, const std::string& prefixo) {
    AbrirSecao(secao);
    for (const TRttiProperty& p : ListarPropriedades(objeto)) {
      if (!p.IsReadable()) continue;
      const TValue valor = p.GetValue(objeto);
      const std::string nome(p.Name());
      switch (p.PropertyType()->Kind) {
        case TTypeKind::tkString:
          fIni.WriteString(secao, nome, vero::foundation::ChangeLineBreak(valor.AsString(), ""));
          break;
        case TTypeKind::tkInteger:
        case TTypeKind::tkInt64:
          fIni.WriteString(secao, nome, IntToStr(valor.AsInt64()));
          break;
        case TTypeKind::tkEnumeration:
          fIni.WriteString(secao, nome, IntToStr(valor.AsOrdinal()));
          break;
        case TTypeKind::tkBool:
          fIni.WriteString(secao, nome, valor.AsBoolean() ? "1" : "0");
          break;
        case TTypeKind::tkSet:
          fIni.WriteString(secao, nome, TextoConjunto(valor));
          break;
        case TTypeKind::tkFloat:
          fIni.WriteString(secao, nome, TextoFloat(valor, false));
          break;
        case TTypeKind::tkClass:
          if (const TRttiObject* filho = valor.AsObject()) Filho(*filho, nome, prefixo);
          break;
        case TTypeKind::tkDynArray:
        case TTypeKind::tkArray:
          Arranjo(valor, nome);
          break;
        default:
          break;
      }
    }
  }

  std::string Texto() {
    vero::rtl::TStringList secoes, chaves;
    fIni.ReadSections(secoes);
    for (int i = 0; i < secoes.Count(); ++i) {
      fIni.ReadSection(secoes[i], chaves);
      if (chaves.Count() == 0) fIni.EraseSection(secoes[i]);
    }
    vero::rtl::TStringList linhas;
    fIni.GetStrings(linhas);
    return linhas.Text();
  }

 private:
  // The store makes a section with its first key; opening it at once keeps
  // the sections in the order their objects are visited.
  void AbrirSecao(const std::string& secao) {
    vero::rtl::TStringList secoes;
    fIni.ReadSections(secoes);
    for (int i = 0; i < secoes.Count(); ++i)
      if (vero::rtl::SameText(secoes[i], secao)) return;
    fIni.WriteString(secao, "-", "");
    fIni.DeleteKey(secao, "-");
  }

  void Filho(const TRttiObject& filho, const std::string& nome, const std::string& prefixo) {
    switch (PapelDe(filho)) {
      case TPapel::Colecao:
      case TPapel::Lista: {
        const bool lista = PapelDe(filho) == TPapel::Lista;
        for (int i = 0; i < QuantidadeItens(filho); ++i) {
          const TRttiObject* item = Item(filho, i);
          if (!item) continue;
          if (const TVozuLibRespostaBase* r = lista ? ComoResposta(item) : nullptr) {
            Objeto(*r, r->Secao(), std::string());
          } else {
            const std::string sufixo = prefixo + Numero3(i + 1);
            Objeto(*item, nome + sufixo, sufixo);
          }
        }
        break;
      }
      case TPapel::Resposta: {
        const auto& r = static_cast<const TVozuLibRespostaBase&>(filho);
        Objeto(r, r.Secao(), std::string());
        break;
      }
      case TPapel::Objeto:
        Objeto(filho, nome, std::string());
        break;
    }
  }

  // Objects of an array; any other element raises the typecast error.
  void Arranjo(const TValue& valor, const std::string& nome) {
    for (int i = 0; i < valor.GetArrayLength(); ++i) {
      const TRttiObject* elemento = valor.GetArrayElement(i).AsObject();
      if (!elemento) continue;
      if (const TVozuLibRespostaBase* r = ComoResposta(elemento))
        Objeto(*r, r->Secao(), std::string());
      else
        Objeto(*elemento, nome + IntToStr(i), std::string());
    }
  }

  vero::rtl::TMemIniFile fIni;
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

std::string SemBrancos(const std::string& secao) { return vero::rtl::StringReplace(secao, " ", "_", vero::rtl::rfReplaceAll); }

class TEscritorXML {
 public:
  explicit TEscritorXML(const std::string& raiz) : fDoc(xmlNewDoc(BAD_CAST "1.0")) {
    if (!fDoc) throw std::bad_alloc();
    ValidarNomeXML(raiz);
    fRaiz = xmlNewDocNode(fDoc.get(), nullptr, X(raiz), nullptr);
    if (!fRaiz) throw std::bad_alloc();
    xmlDocSetRootElement(fDoc.get(), fRaiz);
  }

  xmlNode* Raiz() const { return fRaiz; }

  void Objeto(const TRttiObject& objeto, xmlNode* elemento) {
    for (const TRttiProperty& p : ListarPropriedades(objeto)) {
      if (!p.IsReadable()) continue;
      const TValue valor = p.GetValue(objeto);
      const std::string nome(p.Name());
      switch (p.PropertyType()->Kind) {
        case TTypeKind::tkString:
          Elemento(elemento, nome, Trim(valor.AsString()));
          break;
        case TTypeKind::tkInteger:
        case TTypeKind::tkInt64:
          Elemento(elemento, nome, IntToStr(valor.AsInt64()));
          break;
        case TTypeKind::tkEnumeration:
          Elemento(elemento, nome, IntToStr(valor.AsOrdinal()));
          break;
        case TTypeKind::tkBool:
          Elemento(elemento, nome, valor.AsBoolean() ? "-1" : "0");
          break;
        case TTypeKind::tkSet:
          Elemento(elemento, nome, TextoConjunto(valor));
          break;
        case TTypeKind::tkFloat:
          Elemento(elemento, nome, TextoFloat(valor, true));
          break;
        case TTypeKind::tkClass:
          if (const TRttiObject* filho = valor.AsObject()) Filho(*filho, nome, elemento);
          break;
        default:
          break;
      }
    }
  }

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
  // A child element; an empty text gives an empty element.
  static xmlNode* Elemento(xmlNode* pai, const std::string& nome, const std::string& texto) {
    ValidarNomeXML(nome);
    xmlNode* no = xmlNewTextChild(pai, nullptr, X(nome), texto.empty() ? nullptr : X(texto));
    if (!no) throw std::bad_alloc();
    return no;
  }

  void Filho(const TRttiObject& filho, const std::string& nome, xmlNode* elemento) {
    switch (PapelDe(filho)) {
      case TPapel::Colecao:
      case TPapel::Lista: {
        const bool lista = PapelDe(filho) == TPapel::Lista;
        xmlNode* itens = Elemento(elemento, "Itens", std::string());
        for (int i = 0; i < QuantidadeItens(filho); ++i) {
          const TRttiObject* item = Item(filho, i);
          if (!item) continue;
          const TVozuLibRespostaBase* r = lista ? ComoResposta(item) : nullptr;
          Objeto(*item, Elemento(itens, r ? SemBrancos(r->Secao()) : nome, std::string()));
        }
        break;
      }
      case TPapel::Resposta: {
        const auto& r = static_cast<const TVozuLibRespostaBase&>(filho);
        Objeto(r, Elemento(elemento, SemBrancos(r.Secao()), std::string()));
        break;
      }
      case TPapel::Objeto:
        Objeto(filho, Elemento(elemento, nome, std::string()));
        break;
    }
  }

  std::unique_ptr<xmlDoc, TLiberaDoc> fDoc;
  xmlNode* fRaiz = nullptr;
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

std::string NumeroJSON(double d) {
  // JSON has no spelling for these.
  if (!std::isfinite(d)) return "null";
  return vero::rtl::FloatToStr(d, vero::rtl::TFormatSettings::Invariant());
}

class TEscritorJSON {
 public:
  // The object's members in braces.
  std::string Objeto(const TRttiObject& objeto) {
    std::vector<std::string> membros;
    for (const TRttiProperty& p : ListarPropriedades(objeto)) {
      if (!p.IsReadable()) continue;
      const TValue valor = p.GetValue(objeto);
      const std::string nome(p.Name());
      switch (p.PropertyType()->Kind) {
        case TTypeKind::tkString:
          Membro(membros, nome, TextoJSON(Trim(valor.AsString())));
          break;
        case TTypeKind::tkInteger:
        case TTypeKind::tkInt64:
          Membro(membros, nome, IntToStr(valor.AsInt64()));
          break;
        case TTypeKind::tkEnumeration:
          Membro(membros, nome, IntToStr(valor.AsOrdinal()));
          break;
        case TTypeKind::tkBool:
          Membro(membros, nome, valor.AsBoolean() ? "true" : "false");
          break;
        case TTypeKind::tkSet:
          Membro(membros, nome, TextoJSON(TextoConjunto(valor)));
          break;
        case TTypeKind::tkFloat:
          if (TipoData(valor.TypeInfo()) != TData::Nenhuma)
            Membro(membros, nome, TextoJSON(TextoFloat(valor, true)));
          else
            Membro(membros, nome, NumeroJSON(valor.AsExtended()));
          break;
        case TTypeKind::tkClass:
          if (const TRttiObject* filho = valor.AsObject()) Filho(membros, *filho, nome);
          break;
        default:
          break;
      }
    }
    if (membros.empty()) return "{}";
    std::string texto = "{ ";
    for (size_t i = 0; i < membros.size(); ++i) {
      if (i > 0) texto += ", ";
      texto += membros[i];
    }
    texto += " }";
    return texto;
  }

  static void Membro(std::vector<std::string>& membros, const std::string& nome, const std::string& valor) {
    membros.push_back(TextoJSON(nome) + " : " + valor);
  }

 private:
  void Filho(std::vector<std::string>& membros, const TRttiObject& filho, const std::string& nome) {
    switch (PapelDe(filho)) {
      case TPapel::Colecao:
      case TPapel::Lista: {
        const bool lista = PapelDe(filho) == TPapel::Lista;
        for (int i = 0; i < QuantidadeItens(filho); ++i) {
          const TRttiObject* item = Item(filho, i);
          if (!item) continue;
          const TVozuLibRespostaBase* r = lista ? ComoResposta(item) : nullptr;
          Membro(membros, r ? r->Secao() : nome + Numero3(i + 1), Objeto(*item));
        }
        break;
      }
      case TPapel::Resposta: {
        const auto& r = static_cast<const TVozuLibRespostaBase&>(filho);
        Membro(membros, r.Secao(), Objeto(r));
        break;
      }
      case TPapel::Objeto:
        Membro(membros, nome, Objeto(filho));
        break;
    }
  }
};

}  // namespace

// ---- the three formats ----

std::string TVozuRttiSerializer::SerializarINI(const TVozuLibRespostaBase& resposta) const {
  TEscritorINI ini;
  ini.Objeto(resposta, resposta.Secao(), std::string());
  return ini.Texto();
}

std::string TVozuRttiSerializer::SerializarXML(const TVozuLibRespostaBase& resposta) const {
  TEscritorXML xml(resposta.Secao());
  xml.Objeto(resposta, xml.Raiz());
  return xml.Texto();
}

std::string TVozuRttiSerializer::SerializarJSON(const TVozuLibRespostaBase& resposta) const {
  TEscritorJSON json;
  std::vector<std::string> raiz;
  TEscritorJSON::Membro(raiz, resposta.Secao(), json.Objeto(resposta));
  return "{ " + raiz.front() + " }";
}

}  // namespace vero::monitor
