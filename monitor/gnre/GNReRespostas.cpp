#include "monitor/gnre/GNReRespostas.h"

#include <memory>

#include "documents/core/vknConversao.h"
#include "documents/gnre/GNREMensagens.h"
#include "documents/gnre/webservices/VozuGNREWebServices.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor::gnre {

namespace dg = vero::documents::gnre;
namespace conv = vero::documents::vknConversao;

namespace {

std::string SimNao(const std::string& valor) { return valor == "S" ? "SIM" : "NÃO"; }

std::string Numero3(int n) {
  std::string s = vero::rtl::IntToStr(n);
  return s.size() < 3 ? std::string(3 - s.size(), '0') + s : s;
}

}  // namespace

TLibGNReConsulta::TLibGNReConsulta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("STATUS", tipo, codificacao) {}

void TLibGNReConsulta::Processar(const dg::TGNREConsultaUF& consulta) {
  Ambiente = conv::TpAmbToStr(consulta.ambiente);
  Codigo = vero::rtl::IntToStr(consulta.codigo);
  Descricao = consulta.descricao;
  UF = consulta.Uf;
  ExigeUfFavorecida = SimNao(consulta.exigeUfFavorecida);
  ExigeReceita = SimNao(consulta.exigeReceita);
}

const TRttiClass& TLibGNReConsulta::StaticClassInfo() {
  using T = TLibGNReConsulta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Ambiente>("Ambiente"),
      Publicado<&T::Codigo>("Codigo"),
      Publicado<&T::Descricao>("Descricao"),
      Publicado<&T::UF>("UF"),
      Publicado<&T::ExigeUfFavorecida>("ExigeUfFavorecida"),
      Publicado<&T::ExigeReceita>("ExigeReceita"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TGNReRetorno::TGNReRetorno(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Retorno" + Numero3(numero), tipo, codificacao) {}

const TRttiClass& TGNReRetorno::StaticClassInfo() {
  using T = TGNReRetorno;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::XML>("XML"),
      Publicado<&T::TXT>("TXT"),
      Publicado<&T::Arquivo>("Arquivo"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TLibGNReEnvio::TLibGNReEnvio(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("ENVIO", tipo, codificacao) {}

void TLibGNReEnvio::Processar(const dg::TGNRERetRecepcao& retorno) {
  Items.Clear();
  Ambiente = conv::TpAmbToStr(retorno.ambiente);
  Codigo = vero::rtl::IntToStr(retorno.codigo);
  Descricao = retorno.descricao;
  Recibo = retorno.numeroRecibo;
  Protocolo = retorno.protocolo;
  if (!retorno.Retorno) return;
  const auto& guias = retorno.Retorno->guia;
  for (int i = 0; i < guias.Count(); ++i) {
    auto item = std::make_unique<TGNReRetorno>(i + 1, Tipo(), Codificacao());
    item->XML = guias.Items(i)->XML;
    item->TXT = guias.Items(i)->TXT;
    item->Arquivo = guias.Items(i)->Arquivo;
    Items.Add(std::move(item));
  }
}

const TRttiClass& TLibGNReEnvio::StaticClassInfo() {
  using T = TLibGNReEnvio;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Ambiente>("Ambiente"), Publicado<&T::Codigo>("Codigo"),
      Publicado<&T::Descricao>("Descricao"), Publicado<&T::Recibo>("Recibo"),
      Publicado<&T::Protocolo>("Protocolo"), Publicado<&T::Items>("Items"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::gnre
