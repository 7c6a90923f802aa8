#include "documents/esocial/webservices/vkesLeitorRetorno.h"

namespace vero::documents::esocial::retorno {

namespace {

using F = TFormatoCampo;

constexpr TDescricaoCampo<TInscricao> kInscricao[] = {
    Campo<TInscricao>("tpInsc", F::fcTexto, Convertido<&TInscricao::TpInsc, conv::StrToTpInsc>()),
    Campo<TInscricao>("nrInsc", F::fcTexto, Membro<&TInscricao::NrInsc>()),
};

constexpr TDescricaoCampo<TStatus> kStatus[] = {
    Campo<TStatus>("cdResposta", F::fcInteiro, Membro<&TStatus::cdResposta>()),
    Campo<TStatus>("descResposta", F::fcTexto, Membro<&TStatus::descResposta>()),
};

constexpr TDescricaoCampo<TStatus> kTempoEstimado[] = {
    Campo<TStatus>("tempoEstimadoConclusao", F::fcInteiro, Membro<&TStatus::tempoEstimadoConclusao>()),
};

constexpr TDescricaoCampo<TDadosRecepcaoLote> kDadosRecepcaoLote[] = {
    Campo<TDadosRecepcaoLote>("dhRecepcao", F::fcDataHora, Data<&TDadosRecepcaoLote::dhRecepcao>()),
    Campo<TDadosRecepcaoLote>("versaoAplicativoRecepcao", F::fcTexto,
                              Membro<&TDadosRecepcaoLote::versaoAplicativoRecepcao>()),
    Campo<TDadosRecepcaoLote>("protocoloEnvio", F::fcTexto, Membro<&TDadosRecepcaoLote::protocoloEnvio>()),
};

using TOcorrencia = TOcorrenciasCollectionItem;

constexpr TDescricaoCampo<TOcorrencia> kOcorrencia[] = {
    Campo<TOcorrencia>("codigo", F::fcInteiro, Membro<&TOcorrencia::codigo>()),
    Campo<TOcorrencia>("descricao", F::fcTexto, Membro<&TOcorrencia::descricao>()),
    Campo<TOcorrencia>("tipo", F::fcInteiro, Membro<&TOcorrencia::tipo>()),
    Campo<TOcorrencia>("localizacao", F::fcTexto, Membro<&TOcorrencia::localizacao>()),
};

}  // namespace

void LerOcorrencias(TLeitor& L, int nivelOcorrencias, TOcorrenciasCollection& lista) {
  if (L.LerGrupo(nivelOcorrencias, "ocorrencias").empty()) return;
  LerListaLeitor(L, nivelOcorrencias + 1, "ocorrencia", lista, Tabela<TOcorrencia>(kOcorrencia));
}

std::string AtributoDaAbertura(TLeitor& L, std::string_view nome) {
  const std::string grupo = L.Grupo();
  const auto fim = grupo.find('>');
  L.SetGrupo(grupo.substr(0, fim == std::string::npos ? grupo.size() : fim + 1));
  std::string valor = L.LerAtributo(nome).AsString();
  L.SetGrupo(grupo);
  return valor;
}

std::string ConteudoDoGrupo(const std::string& grupo, std::string_view fecho) {
  const auto inicio = grupo.find('>');
  if (inicio == std::string::npos) return {};
  auto fim = grupo.rfind(fecho);
  if (fim == std::string::npos || fim < inicio) fim = grupo.size();
  return grupo.substr(inicio + 1, fim - inicio - 1);
}

bool AbrirRaiz(TLeitor& L, std::string_view raiz) {
  L.SetGrupo(L.Arquivo());
  return !L.LerGrupo(1, raiz).empty();
}

void LerInscricao(TLeitor& L, int nivel, std::string_view tag, TInscricao& inscricao) {
  LerGrupoLeitor(L, nivel, tag, inscricao, Tabela<TInscricao>(kInscricao));
}

void LerStatus(TLeitor& L, int nivel, TStatus& status, bool comTempoEstimado) {
  if (!LerGrupoLeitor(L, nivel, "status", status, Tabela<TStatus>(kStatus))) return;
  if (comTempoEstimado) LerCamposLeitor(L, status, Tabela<TStatus>(kTempoEstimado));
  LerOcorrencias(L, nivel + 1, status.ocorrencias);
}

void LerDadosRecepcaoLote(TLeitor& L, int nivel, TDadosRecepcaoLote& dados) {
  LerGrupoLeitor(L, nivel, "dadosRecepcaoLote", dados, Tabela<TDadosRecepcaoLote>(kDadosRecepcaoLote));
}

}  // namespace vero::documents::esocial::retorno
