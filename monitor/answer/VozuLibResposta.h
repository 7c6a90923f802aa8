#pragma once
// Answer records: commands that return structured data fill one, and it
// writes itself in the monitor's answer format. A record lives for one
// command. Family records derive from TVozuLibRespostaBase and publish their
// fields (VozuRtti.h); the base's own fields are not published, so they are
// never written.

#include <memory>
#include <string>

#include "monitor/answer/VozuObjectSerializer.h"
#include "monitor/answer/VozuRtti.h"

namespace vero::monitor {

class TVozuLibRespostaBase : public TRttiObject {
 public:
  // secao names the record: INI section, XML element, JSON key.
  TVozuLibRespostaBase(std::string secao, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  ~TVozuLibRespostaBase() override;
  TVozuLibRespostaBase(const TVozuLibRespostaBase&) = delete;
  TVozuLibRespostaBase& operator=(const TVozuLibRespostaBase&) = delete;

  // The record in the format of Tipo, converted to ANSI for codANSI.
  virtual std::string GerarTexto() const;

  const std::string& Secao() const { return fSecao; }
  TVozuLibRespostaTipo Tipo() const { return fTipo; }
  TVozuLibCodificacao Codificacao() const { return fCodificacao; }
  const TVozuObjectSerializer& Serializador() const { return *fSerializador; }

 private:
  std::string fSecao;
  TVozuLibRespostaTipo fTipo;
  TVozuLibCodificacao fCodificacao;
  std::unique_ptr<TVozuObjectSerializer> fSerializador;
};

// A record that can carry the records of the files a command sent.
class TVozuLibRespostaEnvio : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;

  // Owns its items.
  TObjectList<TRttiObject> InformacoesArquivo;
};

// The name and full path of a file a command produced.
class TVozuLibArquivosResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;

  std::string NomeArquivo;
  std::string CaminhoCompleto;
};

}  // namespace vero::monitor
