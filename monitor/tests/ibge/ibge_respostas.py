"""Writes the locality API's answers for the stand-in from the city table
(cities_ibge_data.csv, Windows-1252, ';'): the state list (packed with gzip
without telling), each state's municipalities and all municipalities. The
Federal District's municipality comes in the newer region form only."""
import csv
import json
import sys

csv_path, saida = sys.argv[1], sys.argv[2]
regioes = {"Região Norte": ("N", "Norte"), "Região Nordeste": ("NE", "Nordeste"),
           "Região Sudeste": ("SE", "Sudeste"), "Região Sul": ("S", "Sul"),
           "Região Centro-Oeste": ("CO", "Centro-Oeste")}
estados, municipios = {}, {}
with open(csv_path, encoding="cp1252", newline="") as f:
    leitor = csv.reader(f, delimiter=";")
    next(leitor)
    for linha in leitor:
        cod, uf, nome, regiao = int(linha[2]), linha[3], linha[4], linha[5]
        iduf = cod // 100000
        estados[iduf] = {"id": iduf, "sigla": uf, "nome": uf,
                         "regiao": dict(zip(("sigla", "nome"), regioes.get(regiao, ("", ""))))}
        ufobj = {"id": iduf, "sigla": uf, "nome": uf}
        if iduf == 53:
            m = {"id": cod, "nome": nome, "microrregiao": None,
                 "regiao-imediata": {"regiao-intermediaria": {"UF": ufobj}}}
        else:
            m = {"id": cod, "nome": nome, "microrregiao": {"mesorregiao": {"UF": ufobj}}}
        municipios.setdefault(iduf, []).append(m)
respostas = [{"metodo": "GET", "caminho": "/api/v1/localidades/estados/", "status": 200,
              "corpo": json.dumps(list(estados.values()), ensure_ascii=False),
              "tipo": "application/json; charset=utf-8", "gzip_cru": True}]
for iduf, lista in municipios.items():
    respostas.append({"metodo": "GET", "caminho": f"/api/v1/localidades/estados/{iduf:02d}/municipios",
                      "status": 200, "corpo": json.dumps(lista, ensure_ascii=False),
                      "tipo": "application/json; charset=utf-8"})
respostas.append({"metodo": "GET", "caminho": "/api/v1/localidades/municipios", "status": 200,
                  "corpo": json.dumps([m for l in municipios.values() for m in l], ensure_ascii=False),
                  "tipo": "application/json; charset=utf-8"})
with open(saida + ".tmp", "w", encoding="utf-8") as f:
    json.dump(respostas, f, ensure_ascii=False)
import os
os.rename(saida + ".tmp", saida)
