#pragma once
// The GNRE family's answer records: a State's configuration, and the
// batch result with one section per returned guide.

#include <string>

#include "monitor/answer/VozuLibResposta.h"

namespace vero::documents::gnre {
class TGNREConsultaUF;
class TGNRERetRecepcao;
}  // namespace vero::documents::gnre

namespace vero::monitor::gnre {

class TLibGNReConsulta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TLibGNReConsulta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::gnre::TGNREConsultaUF& consulta);

  std::string Ambiente, Codigo, Descricao, UF, ExigeUfFavorecida, ExigeReceita;
};

// Section "Retorno" and the guide's position from 1 in three digits.
class TGNReRetorno : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TGNReRetorno(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  std::string XML, TXT, Arquivo;
};

class TLibGNReEnvio : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TLibGNReEnvio(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::gnre::TGNRERetRecepcao& retorno);

  std::string Ambiente, Codigo, Descricao, Recibo, Protocolo;
  TObjectList<TGNReRetorno> Items;
};

}  // namespace vero::monitor::gnre
