#pragma once
// Writes an answer record as INI, XML or JSON text. The writer sees only the
// record's published properties (VozuRtti.h), so every answer class is
// written by the same rules and a client reads any of them by property
// names.

#include <cstdint>
#include <string>

namespace vero::monitor {

class TVozuLibRespostaBase;

enum class TVozuLibRespostaTipo : uint8_t { resINI, resXML, resJSON };

// codUTF8: the text as built; codANSI: converted to the ANSI code page.
enum class TVozuLibCodificacao : uint8_t { codUTF8, codANSI };

class TVozuObjectSerializer {
 public:
  TVozuObjectSerializer(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
      : fTipo(tipo), fCodificacao(codificacao) {}
  virtual ~TVozuObjectSerializer() = default;
  TVozuObjectSerializer(const TVozuObjectSerializer&) = delete;
  TVozuObjectSerializer& operator=(const TVozuObjectSerializer&) = delete;

  TVozuLibRespostaTipo Tipo() const { return fTipo; }
  TVozuLibCodificacao Codificacao() const { return fCodificacao; }

  // The text in the format of Tipo (INI for any value but XML and JSON).
  std::string Serializar(const TVozuLibRespostaBase& resposta) const;

  // The base versions give the empty text.
  virtual std::string SerializarXML(const TVozuLibRespostaBase& resposta) const;
  virtual std::string SerializarINI(const TVozuLibRespostaBase& resposta) const;
  virtual std::string SerializarJSON(const TVozuLibRespostaBase& resposta) const;

 private:
  TVozuLibRespostaTipo fTipo;
  TVozuLibCodificacao fCodificacao;
};

// The three formats through property reflection.
//
// Properties are visited sorted by name. Texts, numbers, Booleans, sets,
// dates and floats become values; an object property is written only when
// it holds an object, as a collection (each item), a list of objects (each
// item), an answer record (under its Secao) or another object (under the
// property's name). Dates of zero or less are empty values. Characters and
// unsigned 64-bit numbers are not written; arrays only in INI.
//
// INI: sections in the order the objects are visited, keys in the order of
// first writing, a later write to a key (case-insensitive) replaces its
// value in place, sections without keys dropped, lines ended by CR LF and
// one blank line between sections. Texts lose their line breaks; Booleans
// are "1"/"0"; collection item i goes to section Property + "%.3d" (the
// parent item's number in front inside a collection item).
//
// XML: root element Secao; Booleans "-1"/"0"; dates as
// yyyy-mm-ddThh:nn:ss.zzzZ in local time; collections and lists inside an
// element "Itens". A name that is not an XML name raises.
//
// JSON: one line, members as "name" : value, objects as { ... } ({} when
// empty); collection item i as member Property + "%.3d"; no arrays.
class TVozuRttiSerializer : public TVozuObjectSerializer {
 public:
  using TVozuObjectSerializer::TVozuObjectSerializer;

  std::string SerializarXML(const TVozuLibRespostaBase& resposta) const override;
  std::string SerializarINI(const TVozuLibRespostaBase& resposta) const override;
  std::string SerializarJSON(const TVozuLibRespostaBase& resposta) const override;
};

}  // namespace vero::monitor
