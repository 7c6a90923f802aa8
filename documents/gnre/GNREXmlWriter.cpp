#include "documents/gnre/GNREXmlWriter.h"

#include <string>
#include <string_view>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/core/xml/FormatoCampo.h"
#include "documents/gnre/GNRECampos1.h"
#include "documents/gnre/GNRECampos2.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::gnre {

namespace {

using namespace campos;
using vero::documents::GerarCampoValor;
using vero::documents::Tabela;

enum class TLeiaute { l1, l2 };

constexpr std::string_view cRaiz2 = "TDadosGNRE versao=\"2.00\"";

bool Numerico(TFormatoCampo f) {
  return f == F::fcInteiro || f == F::fcInteiro64 || f == F::fcData || FormatoDecimal(f);
}

// Whether an optional field is written: texts when not empty (the
// generator leaves empty ones out), numbers and dates of layout 1 when
// positive; in layout 2.00 integers when not 0, amounts and dates when
// positive.
template <typename G>
bool Escreve(TLeiaute leiaute, const TDescricaoCampo<G>& c, const TVariant& v) {
  if (c.Ocorrencias != 0 || !Numerico(c.Formato)) return true;
  if (leiaute == TLeiaute::l2 && (c.Formato == F::fcInteiro || c.Formato == F::fcInteiro64)) return v.AsInt64() != 0;
  return v.AsDouble() > 0;
}

// The rows of a table in order; a group row is handed to `grupo`, which
// builds that group by hand.
template <typename G, typename FGrupo>
void Gerar(TGerador& g, TLeiaute leiaute, const G& dados, Tabela<G> campos, FGrupo grupo) {
  for (const TDescricaoCampo<G>& c : campos) {
    if (EhGrupo(c)) {
      grupo(c.Tag);
      continue;
    }
    const TVariant v = c.Membro.Valor(dados);
    if (Escreve(leiaute, c, v)) GerarCampoValor(g, c, v);
  }
}

template <typename G>
void Gerar(TGerador& g, TLeiaute leiaute, const G& dados, Tabela<G> campos) {
  Gerar(g, leiaute, dados, campos, [](std::string_view) {});
}

// The CNPJ row when tipo is 1, else the CPF row, after its check digits
// were tested on the id without the element's own tags; the element is
// written from the id as it stands. Rows other than these two follow.
template <typename G>
void GerarIdentificacao(TGerador& g, TLeiaute leiaute, const G& parte, Tabela<G> campos) {
  const std::string_view escolhida = parte.tipo == 1 ? "CNPJ" : "CPF";
  for (const TDescricaoCampo<G>& c : campos) {
    if (c.Tag != "CNPJ" && c.Tag != "CPF") {
      Gerar(g, leiaute, parte, Tabela<G>(&c, 1));
      continue;
    }
    if (c.Tag != escolhida) continue;
    const std::string abre = "<" + std::string(c.Tag) + ">", fecha = "</" + std::string(c.Tag) + ">";
    std::string id = vero::rtl::StringReplace(parte.id, abre, "", vero::rtl::rfReplaceAll);
    id = vero::rtl::StringReplace(id, fecha, "", vero::rtl::rfReplaceAll);
    const bool valido = c.Tag == "CNPJ" ? CNPJValido(id) : CPFValido(id);
    if (!valido) g.AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    GerarCampoValor(g, c, c.Membro.Valor(parte));
  }
}

bool TemReferencia(const TReferencia& r) {
  return r.periodo >= 0 || !r.mes.empty() || r.ano > 0 || r.parcela > 0;
}

// The period is written from 0 up, the month when it has a text, the
// others as the layout writes its optional numbers.
void GerarReferencia(TGerador& g, TLeiaute leiaute, const TReferencia& r, Tabela<TReferencia> campos) {
  for (const TDescricaoCampo<TReferencia>& c : campos) {
    bool escreve;
    if (c.Tag == "periodo")
      escreve = r.periodo >= 0;
    else if (c.Tag == "mes")
      escreve = !r.mes.empty();
    else
      escreve = leiaute == TLeiaute::l1 ? c.Membro.Valor(r).AsInt64() > 0 : c.Membro.Valor(r).AsInt64() != 0;
    if (escreve) GerarCampoValor(g, c, c.Membro.Valor(r));
  }
}

void GerarCamposExtras(TGerador& g, TLeiaute leiaute, const TCampoExtraCollection& lista, std::string_view grupo,
                       Tabela<TCampoExtra> campos) {
  if (lista.Count() == 0) return;
  g.GerarGrupo(grupo);
  for (int i = 0; i < lista.Count(); ++i) {
    g.GerarGrupo("campoExtra");
    Gerar(g, leiaute, lista[i]->CampoExtra, campos);
    g.GerarGrupo("/campoExtra");
  }
  g.GerarGrupo("/" + std::string(grupo));
}

}  // namespace

bool TGNREW::GerarXml() {
  gerador_.ListaDeAlertas().Clear();
  gerador_.SetArquivoFormatoXML("");
  if (VersaoDF == TVersaoGNRE::ve100)
    GerarLeiaute1();
  else
    GerarLeiaute2();
  return gerador_.ListaDeAlertas().Count() == 0;
}

void TGNREW::GerarLeiaute1() {
  constexpr TLeiaute l = TLeiaute::l1;
  TGerador& g = gerador_;
  const TGNRE& guia = gnre_;
  g.GerarGrupo("TDadosGNRE");
  Gerar(g, l, guia, kDadosGNRE1, [&](std::string_view grupo) {
    if (grupo == "c03_idContribuinteEmitente") {
      if (guia.Emitente.id.empty()) return;
      g.GerarGrupo(grupo);
      GerarIdentificacao(g, l, guia.Emitente, kIdEmitente1);
      g.GerarGrupo("/c03_idContribuinteEmitente");
    } else if (grupo == "c35_idContribuinteDestinatario") {
      if (guia.Destinatario.id.empty()) return;
      g.GerarGrupo(grupo);
      GerarIdentificacao(g, l, guia.Destinatario, kIdDestinatario1);
      g.GerarGrupo("/c35_idContribuinteDestinatario");
    } else if (grupo == "c05_referencia") {
      if (!TemReferencia(guia.referencia)) return;
      g.GerarGrupo(grupo);
      GerarReferencia(g, l, guia.referencia, kReferencia1);
      g.GerarGrupo("/c05_referencia");
    } else if (grupo == "c39_camposExtras") {
      GerarCamposExtras(g, l, guia.camposExtras, grupo, kCampoExtra1);
    }
  });
  g.GerarGrupo("/TDadosGNRE");
}

void TGNREW::GerarLeiaute2() {
  constexpr TLeiaute l = TLeiaute::l2;
  TGerador& g = gerador_;
  const TGNRE& guia = gnre_;

  const auto destinatario = [&] {
    if (guia.Destinatario.id.empty()) return;
    g.GerarGrupo("contribuinteDestinatario");
    Gerar(g, l, guia.Destinatario, kContribuinteDestinatario2, [&](std::string_view) {
      g.GerarGrupo("identificacao");
      GerarIdentificacao(g, l, guia.Destinatario, kIdentificacaoDestinatario2);
      g.GerarGrupo("/identificacao");
    });
    g.GerarGrupo("/contribuinteDestinatario");
  };

  const auto item = [&] {
    g.GerarGrupo("itensGNRE");
    g.GerarGrupo("item");
    for (const TDescricaoCampo<TGNRE>& c : kItem2) {
      if (c.Tag == "documentoOrigem") {
        if (guia.DocOrigem.empty()) continue;
        const std::string tipo = "tipo=\"" + vero::foundation::IntToStrZero(guia.tipoDocOrigem, 2) + "\"";
        g.GerarCampo(c.Formato, c.ID, c.Tag, c.Min, c.Max, c.Ocorrencias, c.Membro.Valor(guia), c.Descricao, true,
                     tipo);
      } else if (c.Tag == "referencia") {
        if (!TemReferencia(guia.referencia)) continue;
        g.GerarGrupo("referencia");
        GerarReferencia(g, l, guia.referencia, kReferencia2);
        g.GerarGrupo("/referencia");
      } else if (c.Tag == "valor") {
        for (size_t i = 0; i < std::size(kValoresItem2); ++i) {
          const TDescricaoCampo<TGNRE>& v = kValoresItem2[i];
          const TVariant valor = v.Membro.Valor(guia);
          if (!(valor.AsDouble() > 0)) continue;
          g.GerarCampo(v.Formato, v.ID, v.Tag, v.Min, v.Max, v.Ocorrencias, valor, v.Descricao, true,
                       "tipo=\"" + std::string(kTipoValorItem2[i]) + "\"");
        }
      } else if (c.Tag == "contribuinteDestinatario") {
        destinatario();
      } else if (c.Tag == "camposExtras") {
        GerarCamposExtras(g, l, guia.camposExtras, "camposExtras", kCampoExtra2);
      } else {
        Gerar(g, l, guia, Tabela<TGNRE>(&c, 1));
      }
    }
    g.GerarGrupo("/item");
    g.GerarGrupo("/itensGNRE");
  };

  g.GerarGrupo(cRaiz2);
  Gerar(g, l, guia, kDadosGNRE2, [&](std::string_view grupo) {
    if (grupo == "contribuinteEmitente") {
      if (guia.Emitente.id.empty()) return;
      g.GerarGrupo("contribuinteEmitente");
      Gerar(g, l, guia.Emitente, kContribuinteEmitente2, [&](std::string_view) {
        g.GerarGrupo("identificacao");
        GerarIdentificacao(g, l, guia.Emitente, kIdentificacaoEmitente2);
        g.GerarGrupo("/identificacao");
      });
      g.GerarGrupo("/contribuinteEmitente");
    } else if (grupo == "itensGNRE") {
      item();
    }
  });
  // The generator takes a group opened with an attribute out of the alerts'
  // path only when it is closed by the same text, and a guide written again
  // would carry the stale path; the closing tag is then put right.
  g.GerarGrupo("/" + std::string(cRaiz2));
  std::string texto = g.ArquivoFormatoXML();
  const std::string fechamento = "</" + std::string(cRaiz2) + ">";
  texto.replace(texto.rfind(fechamento), fechamento.size(), "</TDadosGNRE>");
  g.SetArquivoFormatoXML(std::move(texto));
}

}  // namespace vero::documents::gnre
