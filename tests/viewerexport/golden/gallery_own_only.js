VexoraViewerParams = {
"vexoraViewer":
{
    "gallery": [
        {
            "href": "c.js",
            "location": {
                "lat": 48.5,
                "lon": 9.25
            },
            "text": "Marktplatz",
            "thumbnail": "c_tiles/c_thumb.jpg"
        }
    ]
}

}